// The sample game has nothing on sale and gives no daily rewards.
const Shop = {
  ShopController: {
    getPacks: () => [],
    getBundles: () => [],
    getSpecialOffers: () => [],
    bonusArrivalTime: () => 0,
    bonusDeadLine: () => 0,
    getDisabledPackagesForUI: () => "[]",
    checkConsumeExchangePack: (key) => false,
    consumeExchangePack(key) {},
  },

  SpecialOffers: {
    isPackVisible: (key) => false,
    getPackIsVisibleUntilTimestamp: (key) => 0,
  },

  DailyRewardController: {
    getMaxDailyRewardIteration: () => 0,
    getDailyReward: (index) => ({}),
    collectDailyReward() {},
  },
};
