// The sample game's trackers answer on the device itself. Those that run are named in the player's setting
// "analytics.trackers", separated by blanks ("none" for none); without it, Tenjin and Metrix do. Only the tutorial's
// funnel is reported.
const Analytics = (() => {
  const TRACKERS_WITH_ATTEMPTS = ["metrix", "tenjin"];
  const activeTrackers = () => (_getMetadata("analytics.trackers") || "tenjin metrix").split(" ");

  return {
    isTrackerActive: (trackerName) => activeTrackers().includes(trackerName),
    sendTrackersInfo(parameters) {},
    // Once a tracker has answered there is something to tell.
    shouldSendAttributionInfoToServer: (parameters) =>
      TRACKERS_WITH_ATTEMPTS.some((tracker) => Number(parameters[`${tracker}Attempts`]) > 0),
    isAttributed: (parameters) =>
      parameters.kochavaAttributed === "True" || parameters.metrix_attribution_status === "ATTRIBUTED",

    shouldSendPurchaseEventToTracker: (trackerName, market, parameters) => false,
    getCustomRevenueData: (trackerName, market, parameters) => ({}),
    getGameAnalyticsCustomDimensionValues: () => [],

    // Seconds of one attempt, attempts, and seconds between two.
    getTimerAmountForAttributionInfo: (trackerName) => 5,
    getRetryCountForAttributionInfo: (trackerName) => 3,
    getSleepTimeForAttributionInfo: (trackerName) => 2,

    Tutorial: {
      shouldSendStepFinishedToAnalytics: (stepKey) => !stepKey.startsWith("checkpoint_"),
    },
  };
})();
