// The sample game has nothing on sale.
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

  // The days of a cycle come from the table DAILY_REWARDS, and start over after the last. The player's
  // dailyRewardIteration is the next day to collect, counted from 1 over every cycle.
  DailyRewardController: (() => {
    const REWARD_COLLECT = 13;
    const days = Object.values(DAILY_REWARDS).sort((a, b) => a.day - b.day);
    const dayOf = (index) => days[(((index - 1) % days.length) + days.length) % days.length];

    return {
      getMaxDailyRewardIteration: () => days.length,

      getDailyReward(index) {
        const counts = {};
        for (const { name, value } of dayOf(index).rewards) {
          counts[ITEM_TYPES[name]] = value;
        }
        return counts;
      },

      collectDailyReward() {
        const day = Math.max(_player.dailyRewardIteration, 1);
        for (const { name, value } of dayOf(day).rewards) {
          if (name === "gem") {
            _player.AddPearl(value, REWARD_COLLECT, "dailyReward");
          } else if (name === "money") {
            _player.AddMoney(value, REWARD_COLLECT, "dailyReward");
          } else {
            throw new Error(`A daily reward of ${name} cannot be given.`);
          }
        }
        _player.dailyRewardIteration = day + 1;
        _player.dailyRewardLastCollected = _timestamp();
      },
    };
  })(),
};
