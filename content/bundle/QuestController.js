// The client tells the two kinds of hint apart with instanceof, so both are global classes.
class BuildingQuestHint {
  constructor(buildingType, hintText) {
    this.hintType = 0;
    this.buildingType = buildingType;
    this.hintText = hintText;
    this.hintTextNotReadyYet = hintText;
    this.hintTextBuildFromMenu = hintText;
  }

  // Closes the season's screen and shows the first building of the kind.
  clicked() {
    const [building] = _game.getBuildingsOfType(this.buildingType);
    if (building) {
      _tutorial.closeAllPopupsAndScreens();
      _tutorial.moveCameraToBuilding(building.id);
    }
  }
}

class AlertQuestHint {
  constructor(hintText, hintIcon) {
    this.hintType = 1;
    this.hintText = hintText;
    this.hintIcon = String(hintIcon);
  }

  clicked() {}
}

// The season's quests come from the table QUESTS. Each counts the game events of its kind from the player's
// registration to the end of the season's quest period; the server counts the same events under the same profile keys, and grants the same reward when it
// hears of the collection, so that a restart agrees with what was shown.
const QuestController = (() => {
  const STATES = { InProgress: "InProgress", RewardReady: "RewardReady", Done: "Done" };
  const ids = Object.keys(QUESTS);

  // The season that runs and that the player takes part in, or 0.
  const season = () => (SeasonPassController.isPlayerRegistered() ? SeasonPassController.seasonNumber() : 0);
  const inQuestPeriod = () => _timestamp() * 1000 < SeasonPassController.getQuestTime();
  const progressKey = (id) => `sandbox.quests.${season()}.${id}.progress`;
  const collectedKey = (id) => `sandbox.quests.${season()}.${id}.collected`;

  const progressOf = (id) => Math.min(Number(_getMetadata(progressKey(id))) || 0, QUESTS[id].target);
  const stateOf = (id) => {
    if (_getMetadata(collectedKey(id))) return STATES.Done;
    return progressOf(id) >= QUESTS[id].target ? STATES.RewardReady : STATES.InProgress;
  };
  const counts = (row, event) =>
    row.eventType === event.Type && (!row.product || (event.Parameters && event.Parameters.product === row.product));

  function hintOf(row) {
    const text = _localize(row.description, [row.target]);
    if (row.hintBuilding) return new BuildingQuestHint(row.hintBuilding, text);
    if (row.hintItem) return new AlertQuestHint(text, ITEM_TYPES[row.hintItem]);
    return null;
  }

  function questOf(id) {
    const row = QUESTS[id];
    return {
      type: "NormalQuest",
      title: id,
      reward: [[ITEM_TYPES.seasonPassCurrency, row.reward]],
      getId: () => id,
      getState: () => stateOf(id),
      getProgress: () => progressOf(id) / row.target,
      getProgressText: () => `${progressOf(id)}/${row.target}`,
      getDescriptionText: () => _localize(row.description, [row.target]),
      getChildren: () => [],
      getHint: () => hintOf(row),
      unlockQuest() {},
    };
  }

  // The collections that collectReward has granted and whose event is yet to come. A collection's event counts only
  // then: one that was never granted, which the server refuses, counts for nothing here either.
  const granted = new Set();
  const earned = (event) =>
    event.Type !== "OnQuestRewardCollected" || granted.delete(event.Parameters && event.Parameters.questId);

  const shown = () => (season() ? ids.filter((id) => stateOf(id) !== STATES.Done) : []);
  const withState = (state) => (season() ? ids.filter((id) => stateOf(id) === state) : []);

  return {
    isInitialized: () => true,
    isSeasonPassStart: () => season() > 0,
    init() {},

    processEvent(event) {
      if (!earned(event) || !season() || !inQuestPeriod()) return;
      for (const id of ids) {
        if (counts(QUESTS[id], event) && stateOf(id) === STATES.InProgress) {
          _setMetadata(progressKey(id), String(progressOf(id) + 1));
          _emitEvent("QuestStateUpdated", { id, newState: stateOf(id) });
        }
      }
    },

    // The server grants the same when it applies the collection.
    collectReward(id) {
      if (!(id in QUESTS) || stateOf(id) !== STATES.RewardReady) throw new Error(`The quest ${id} has no reward ready`);
      _setMetadata(collectedKey(id), "1");
      granted.add(id);
      SeasonPassController.addCurrency(QUESTS[id].reward);
      _emitEvent("QuestStateUpdated", { id, newState: stateOf(id) });
    },

    setQuestState(id, state) {},
    fillAllQuestsToRecord(quest) {},

    getQuest: (id) => (id in QUESTS ? questOf(id) : null),
    getAllQuestIds: () => ids,
    getAllQuestIdsToShow: shown,
    getAllQuestsWithState: (state) => withState(state).map(questOf),
    getAllQuestIdsWithState: withState,
    getAllVisibleQuestIdsWithState: withState,
    getAllQuestIdsWithStateAndType: (state, type) => (type === "NormalQuest" ? withState(state) : []),
  };
})();
