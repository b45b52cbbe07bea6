// The sample game feeds no attribution tracker; only the tutorial's funnel is reported.
const Analytics = {
  isTrackerActive: (trackerName) => false,
  sendTrackersInfo(parameters) {},
  shouldSendAttributionInfoToServer: (parameters) => false,
  isAttributed: (parameters) => false,

  shouldSendPurchaseEventToTracker: (trackerName, market, parameters) => false,
  getCustomRevenueData: (trackerName, market, parameters) => ({}),
  getGameAnalyticsCustomDimensionValues: () => [],

  getTimerAmountForAttributionInfo: (trackerName) => 0,
  getRetryCountForAttributionInfo: (trackerName) => 0,
  getSleepTimeForAttributionInfo: (trackerName) => 0,

  Tutorial: {
    shouldSendStepFinishedToAnalytics: (stepKey) => !stepKey.startsWith("checkpoint_"),
  },
};
