// No season runs in the sample game.
const SeasonPassController = {
  init() {},
  setInitialSeasonPassQuestTime() {},
  setInitialSeasonPassCompletionTime() {},

  setVariable(name, value) {
    _setMetadata(`seasonpass.${name}`, String(value));
  },
  getVariable: (name, defaultValue) => _getMetadata(`seasonpass.${name}`) || defaultValue,

  isSeasonPassActivated: () => false,
  isSeasonPassEnabledForUser: () => false,
  isSeasonPassEnabledUnlock: () => false,
  isSeasonPassButtonVisible: () => false,
  isSeasonPassPurchased: () => false,
  isPlayerRegistered: () => false,
  isQuestTimePassed: () => false,
  isCompletionTimePassed: () => false,

  getQuestTime: () => 0,
  getCompletionTime: () => 0,
  getPlayerSeasonPassPot: () => 0,
  getSeasonPassUnlockLevel: () => 1000,
};
