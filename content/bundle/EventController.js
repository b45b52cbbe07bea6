// The warehouse's numbers and actions, which the client asks of the bundle instead of the rules script.
// WAREHOUSE and ITEM_TYPES are written by the packer from the rules, CARAVAN_LINES from its feature table.
const Events = (() => {
  const REASON = { tradeCenter: 3, upgrade: 6 };

  const tier = (building) => WAREHOUSE.levels[Math.min(Math.max(building.level, 1), WAREHOUSE.levels.length) - 1];
  const bill = (building) => Object.entries(tier(building).upgradeRequirements).map(([type, n]) => [Number(type), n]);

  const variables = {
    storage: {
      maxLevel: () => WAREHOUSE.levels.length,
      // The season pass's perk adds to it while it lasts.
      capacity: (building) => tier(building).capacity + PerkController.bonus("storagePerk"),
      xpGain: () => WAREHOUSE.xpGain,
      constructionTime: () => WAREHOUSE.constructionTime,
      constructionLimit: () => 1,
      requiredPopulation: () => 0,
      unlockLevel: () => 1,
      upgradable: () => 1,
      constructionRequirements: () => ({}),
      openingReward: () => ({}),
      upgradeRequirements: (building) => tier(building).upgradeRequirements,
    },
    caravansary: {
      lineParams: () => Object.values(CARAVAN_LINES).map(({ unlockLevel, arrivalTime }) => ({ unlockLevel, arrivalTime })),
    },
  };

  const actions = {
    OnUpgrade: {
      check: (building) =>
        building.level < WAREHOUSE.levels.length &&
        bill(building).every(([type, count]) => _player.GetResourceCount(type) >= count),
      fire(building) {
        for (const [type, count] of bill(building)) {
          if (type === ITEM_TYPES.money) {
            _player.AddMoney(-count, REASON.upgrade, "storage");
          } else {
            _player.storage.Reduce(type, count);
          }
        }
        building.level += 1;
      },
    },

    OnOpen: {
      check: () => true,
      fire: () => _player.AddXP(WAREHOUSE.xpGain),
    },

    OnSystemSell: {
      check: (building, { product, amount }) =>
        Number(amount) > 0 && _player.GetResourceCount(ITEM_TYPES[product.name]) >= Number(amount),
      fire(building, { product, amount }) {
        _player.storage.Reduce(ITEM_TYPES[product.name], Number(amount));
        const income = Math.ceil(WAREHOUSE.systemSellRatio * Number(product.price) * Number(amount));
        _player.AddMoney(income, REASON.tradeCenter, "systemSell");
      },
    },
  };

  const checkEvent = ({ ec, type, parameters }) => type in actions && actions[type].check(ec.Target, parameters);

  return {
    Controller: {
      getVariable: ({ ec, parameters }) => variables[ec.Instance][parameters.name](ec.Target),
      checkEvent,
      fireEvent(event) {
        if (!checkEvent(event)) {
          return false;
        }
        actions[event.type].fire(event.ec.Target, event.parameters);
        return true;
      },
    },
  };
})();
