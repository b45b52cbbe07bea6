// The shop sells what SHOP_PACKS lists. The server grants a bought pack by the same table and its own clock, so
// that both agree on what a pack holds, when it is discounted and whether it may be bought.
const SHOP_REASON = { exchange: 9 };
const SHOP_DAY = 86400;

const ShopPacks = {
  inSection: (section) => Object.entries(SHOP_PACKS).filter(([, row]) => row.section === section),

  saleOpensAt(now) {
    const sale = SHOP_SALE.dailySale;
    const opening = now - (now % SHOP_DAY) + sale.start;
    return now < opening + sale.length ? opening : opening + SHOP_DAY;
  },
  inSale(now) {
    return ShopPacks.saleOpensAt(now) <= now;
  },
  // A special offer and the piggy bank are always sold for less, the others during the daily sale.
  isDiscounted: (row, now) =>
    row.saleDiscount > 0 && (row.section === "offers" || row.purchaseType === "piggyBank" || ShopPacks.inSale(now)),
  keyOf: (key) => ShopPacks.toPack(key, SHOP_PACKS[key], _timestamp()).key,

  item: (entry) => ({ type: ITEM_TYPES[entry.name], value: Number(entry.value) }),

  // What the client's StorePack reads: "type" of a cost or an outcome is the item's number.
  toPack(key, row, now) {
    const cost = ShopPacks.item(row.cost[0]);
    const pack = {
      key,
      type: row.type,
      purchaseType: row.purchaseType,
      icon: row.icon,
      url: row.url || "",
      cost,
      outcome: (row.outcome || []).map((entry) => ({ ...ShopPacks.item(entry), bonus: row.bonus })),
      discount: 0,
    };
    if (ShopPacks.isDiscounted(row, now)) {
      pack.key = `${key}_sale`;
      pack.cost = { type: cost.type, value: Math.round(cost.value * (1 - row.saleDiscount)) };
      pack.oldcost = { ...cost, key };
      pack.discount = row.saleDiscount;
    }
    return pack;
  },
  list: (section) => ShopPacks.inSection(section).map(([key, row]) => ShopPacks.toPack(key, row, _timestamp())),

  firstSeenKey: (key) => `specialoffer.${key}.seen`,
  boughtKey: (key) => `sandbox.specialoffer.${key}`,
  baseKey: (key) => key.replace(/_sale$/, ""),
};

const Shop = {
  ShopController: {
    getPacks: () => ShopPacks.list("packs").filter((pack) => pack.type !== "exchange" || _player.level >= 5),
    // The piggy bank's pack holds what the bank has saved.
    getBundles: () =>
      ShopPacks.list("bundles").map((pack) =>
        pack.purchaseType === "piggyBank"
          ? { ...pack, outcome: [{ type: ITEM_TYPES.gem, value: PiggyBank.current().amount, bonus: 0 }] }
          : pack,
      ),
    getSpecialOffers: () => ShopPacks.list("offers"),
    bonusArrivalTime: () => ShopPacks.saleOpensAt(_timestamp()),
    bonusDeadLine: () => ShopPacks.saleOpensAt(_timestamp()) + SHOP_SALE.dailySale.length,

    // A JSON text of the bundles that the bundles tab leaves out: the piggy bank's, which only its own popup sells,
    // and the season pass's whenever its own popup would not sell it either: before the player takes part in the
    // running season, once the pass is bought, and when it would earn nothing more.
    getDisabledPackagesForUI() {
      const disabled = [ShopPacks.keyOf("piggy_bank")];
      if (!SeasonPassController.isSeasonPassSellable() || SeasonPassController.isSeasonPassPurchased()) {
        disabled.push(ShopPacks.keyOf("season_pass"));
      }
      return JSON.stringify(disabled);
    },

    checkConsumeExchangePack(key) {
      const row = SHOP_PACKS[key];
      if (!row || row.type !== "exchange" || _player.level < row.level) return false;
      const cost = ShopPacks.item(row.cost[0]);
      if (_player.GetResourceCount(cost.type) < cost.value) return false;
      const goods = row.outcome.filter((entry) => !["gem", "money"].includes(entry.name));
      const count = goods.reduce((sum, entry) => sum + Number(entry.value), 0);
      return count === 0 || _player.storageCurrentCapacity + count <= _player.storageMaxCapacity;
    },
    consumeExchangePack(key) {
      if (!Shop.ShopController.checkConsumeExchangePack(key)) throw new Error(`The pack ${key} can't be exchanged now`);
      const row = SHOP_PACKS[key];
      const cost = ShopPacks.item(row.cost[0]);
      if (cost.type === ITEM_TYPES.gem) _player.AddPearl(-cost.value, SHOP_REASON.exchange, key);
      else _player.storage.Reduce(cost.type, cost.value);
      for (const entry of row.outcome) {
        const gain = ShopPacks.item(entry);
        if (gain.type === ITEM_TYPES.gem) _player.AddPearl(gain.value, SHOP_REASON.exchange, key);
        else if (gain.type === ITEM_TYPES.money) _player.AddMoney(gain.value, SHOP_REASON.exchange, key);
        else _player.storage.Increase(gain.type, gain.value);
      }
    },
  },

  SpecialOffers: {
    isPackVisible: (key) => Shop.SpecialOffers.getPackIsVisibleUntilTimestamp(key) > _timestamp(),

    // The first question starts the offer's time.
    getPackIsVisibleUntilTimestamp(key) {
      const base = ShopPacks.baseKey(key);
      const row = SHOP_PACKS[base];
      if (!row || row.section !== "offers" || _player.level < row.level || _getMetadata(ShopPacks.boughtKey(base)))
        return 0;
      let seen = Number(_getMetadata(ShopPacks.firstSeenKey(base)));
      if (!seen) {
        seen = _timestamp();
        _setMetadataAndSend(ShopPacks.firstSeenKey(base), String(seen));
      }
      const until = seen + row.hours * 3600;
      return until > _timestamp() ? until : 0;
    },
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
