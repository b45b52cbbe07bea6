// The seasons, reckoned from SEASON and the clock as the server reckons them. The server writes the player's part
// into the profile: the season taken part in, the pass bought in it, and the pass currency.
const SeasonPassController = (() => {
  const { epoch, cycle, length, questPeriod, unlockLevel, pot } = SEASON.season;
  // Written by the server when the player takes part, and read by the quests too.
  const REGISTERED = "seasonpass.version";
  const PURCHASED = "sandbox.seasonpass.purchased";
  // What has been told of the season's two ends, by season number.
  const told = { quest: 0, completion: 0 };

  // The season that runs now, or null between two.
  function running() {
    const now = _timestamp();
    if (now < epoch) {
      return null;
    }
    const index = Math.floor((now - epoch) / cycle);
    const start = epoch + index * cycle;
    return now < start + length ? timesOf(index + 1) : null;
  }

  function timesOf(number) {
    const start = epoch + (number - 1) * cycle;
    return { number, start, questEnd: start + questPeriod, end: start + length };
  }

  // The season that the player takes part in, which may have ended.
  const joined = () => Number(_getMetadata(REGISTERED)) || 0;
  const isPlayerRegistered = () => running() !== null && joined() === running().number;
  const current = () => (joined() ? timesOf(joined()) : running());

  // Whether the pass would earn the player something: the season's quests run, or the currency reached a paid goal.
  function passEarns() {
    const season = current();
    if (!season) {
      return false;
    }
    if (_timestamp() < season.questEnd) {
      return true;
    }
    const currency = Number(_getMetadata(`ts.temp.seasonpass${joined()}.currency`)) || 0;
    return Object.values(PASS_ROAD).some((pack) => (pack.paid || []).length > 0 && currency >= pack.goal);
  }

  // Tells the client once of each end that it finds passed.
  function passed(end, event) {
    const season = current();
    if (!season || _timestamp() < season[end]) {
      return false;
    }
    if (told[end === "questEnd" ? "quest" : "completion"] !== season.number) {
      told[end === "questEnd" ? "quest" : "completion"] = season.number;
      _emitEvent(event, null);
    }
    return true;
  }

  return {
    init() {},
    setInitialSeasonPassQuestTime() {},
    setInitialSeasonPassCompletionTime() {},

    setVariable(name, value) {
      _setMetadata(`seasonpass.${name}`, String(value));
    },
    getVariable: (name, defaultValue) => _getMetadata(`seasonpass.${name}`) || defaultValue,

    isSeasonPassActivated: () => running() !== null,
    isSeasonPassEnabledForUser: () => _player.level >= unlockLevel,
    isSeasonPassEnabledUnlock: () => _player.level >= unlockLevel,
    isSeasonPassButtonVisible: () => running() !== null && _player.level >= unlockLevel,
    isSeasonPassPurchased: () => isPlayerRegistered() && Number(_getMetadata(PURCHASED)) === joined(),
    isPlayerRegistered,
    // The pass is sold while it earns something.
    isSeasonPassSellable: () => isPlayerRegistered() && passEarns(),
    isQuestTimePassed: () => passed("questEnd", "SeasonPassQuestTimePassed"),
    isCompletionTimePassed: () => passed("end", "SeasonPassCompletionTimePassed"),

    getQuestTime: () => (current() ? current().questEnd * 1000 : 0),
    getCompletionTime: () => (current() ? current().end * 1000 : 0),
    getPlayerSeasonPassPot: () => pot,
    getSeasonPassUnlockLevel: () => unlockLevel,

    // For the road, the quests and the perks.
    seasonNumber: joined,
    currency: () => Number(_getMetadata(`ts.temp.seasonpass${joined()}.currency`)) || 0,
    addCurrency(amount) {
      _setMetadata(`ts.temp.seasonpass${joined()}.currency`, String(SeasonPassController.currency() + amount));
      _player.UpdatePassCurrencyGUI(true);
    },
  };
})();
