// The client tells the two kinds of hint apart with instanceof, so both are global classes.
class BuildingQuestHint {}
class AlertQuestHint {}

// Quests belong to a season, and none runs in the sample game.
const QuestController = {
  isInitialized: () => false,
  isSeasonPassStart: () => false,
  init() {},
  processEvent(event) {},
  collectReward(id) {},
  setQuestState(id, state) {},
  fillAllQuestsToRecord(quest) {},

  getQuest: (id) => null,
  getAllQuestIds: () => [],
  getAllQuestIdsToShow: () => [],
  getAllQuestsWithState: (state) => [],
  getAllQuestIdsWithState: (state) => [],
  getAllVisibleQuestIdsWithState: (state) => [],
  getAllQuestIdsWithStateAndType: (state, type) => [],
};
