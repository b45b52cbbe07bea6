// The road of the season pass, from PASS_ROAD in its order. Each pack but the first has a free and a paid item, whose
// ids are the pack's followed by ".free" and ".paid". The server grants a reward once, when its goal is reached and,
// for a paid one, the pass is bought; the rewards are granted here as well, as the server grants them.
const PassRoadController = (() => {
  const START = "packPassRoadStart";
  const LINES = { free: "Free", paid: "Pricy" };
  const REASON = 13; // RewardCollect

  const split = (id) => {
    const at = String(id).lastIndexOf(".");
    return [String(id).slice(0, at), String(id).slice(at + 1)];
  };
  const claimKey = (id) => `sandbox.seasonpass.${SeasonPassController.seasonNumber()}.claimed.${id}`;
  const rewardsOf = (pack, line) => (PASS_ROAD[pack][line] || []).map(({ name, value }) => [ITEM_TYPES[name], value]);

  function stateOf(pack, line) {
    if (pack === START) {
      return "Invisible";
    }
    if (_getMetadata(claimKey(`${pack}.${line}`))) {
      return "Done";
    }
    const open = SeasonPassController.isPlayerRegistered() && (line === "free" || SeasonPassController.isSeasonPassPurchased());
    return open && SeasonPassController.currency() >= PASS_ROAD[pack].goal ? "RewardReady" : "Locked";
  }

  function item(id) {
    const [pack, line] = split(id);
    if (!(pack in PASS_ROAD) || !(line in LINES)) {
      return null;
    }
    return {
      id,
      type: pack === START ? "Invisible" : LINES[line],
      title: _localize(`seasonpass_reward_${line}`, []),
      reward: pack === START ? undefined : rewardsOf(pack, line),
      getState: () => stateOf(pack, line),
      getDescriptionText: () => _localize(`seasonpass_reward_${line}`, []),
    };
  }

  function grant([type, count]) {
    if (type === ITEM_TYPES.money) {
      _player.AddMoney(count, REASON, "passRoad");
    } else if (type === ITEM_TYPES.gem) {
      _player.AddPearl(count, REASON, "passRoad");
    } else {
      _player.storage.Increase(type, count);
    }
  }

  return {
    isInitialized: () => true,
    init() {},
    processEvent(event) {},

    collectReward(id) {
      const found = item(id);
      if (!found || found.getState() !== "RewardReady") {
        return;
      }
      found.reward.forEach(grant);
      _setMetadata(claimKey(id), "1");
      _player.UpdateGemGUI(true);
      _player.UpdateMoneyGUI(true);
      _player.UpdateResourceGUI(true);
      _emitEvent("PassRoadStateUpdated", { id });
      _emitEvent("PassRoadRewardCollected", { id });
    },

    // The server has granted the pass; its profile comes next.
    purchaseSeasonPassPackageFromClient() {
      _setMetadata("sandbox.seasonpass.purchased", String(SeasonPassController.seasonNumber()));
      _emitEvent("SeasonPassPerksUpdated", null);
      for (const pack of Object.keys(PASS_ROAD)) {
        _emitEvent("PassRoadStateUpdated", { id: `${pack}.paid` });
      }
    },

    getPassRoadItem: item,
    getPassRoadPack: (id) => (id in PASS_ROAD ? { id, goal: PASS_ROAD[id].goal } : null),
    GetPricyPassRoadItemId: (id) => (id in PASS_ROAD ? `${id}.paid` : undefined),
    GetFreePassRoadItemId: (id) => (id in PASS_ROAD ? `${id}.free` : undefined),
    getGoal: (id) => PASS_ROAD[id].goal,
    getSumGoals: () => Object.values(PASS_ROAD).reduce((sum, pack) => sum + pack.goal, 0),

    getAllPassRoadPacks: () => Object.keys(PASS_ROAD).map((id) => ({ id, goal: PASS_ROAD[id].goal })),
    getAllPassRoadPacksIds: () => Object.keys(PASS_ROAD),
    // The whole road, also before the player takes part: the client builds this list once.
    getAllPassRoadPackIdsToShow: () => Object.keys(PASS_ROAD),
    fillAllPassRoadItemsToRecord(passRoadItem) {},
    fillAllPassRoadPacksToRecord(passRoadPack) {},
  };
})();
