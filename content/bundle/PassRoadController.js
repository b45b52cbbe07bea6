// No season runs in the sample game, so its road is empty.
const PassRoadController = {
  isInitialized: () => false,
  init() {},
  processEvent(event) {},
  collectReward(id) {},
  purchaseSeasonPassPackageFromClient() {},

  getPassRoadItem: (id) => null,
  getPassRoadPack: (id) => null,
  GetPricyPassRoadItemId: (id) => "",
  GetFreePassRoadItemId: (id) => "",
  getGoal: (id) => 0,
  getSumGoals: () => 0,

  getAllPassRoadPacks: () => [],
  getAllPassRoadPacksIds: () => [],
  getAllPassRoadPackIdsToShow: () => [],
  fillAllPassRoadItemsToRecord(passRoadItem) {},
  fillAllPassRoadPacksToRecord(passRoadPack) {},
};
