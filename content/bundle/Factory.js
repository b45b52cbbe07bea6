const Factory = {
  canShowTimeSkipAdsButton: () => true,
};
