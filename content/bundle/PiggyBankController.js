// The piggy bank fills with the gems that the player spends, by the table PIGGY_BANK. The server keeps its amount,
// state and end in the profile and reckons them by the same rules, so the copy here is replaced at each refresh.
const PiggyBank = (() => {
  const BANK = PIGGY_BANK.piggyBank;
  const HOUR = 3600;
  const KEYS = { amount: "sandbox.piggybank.amount", state: "sandbox.piggybank.state", end: "sandbox.piggybank.end" };

  const read = () => ({
    amount: Number(_getMetadata(KEYS.amount)) || 0,
    state: _getMetadata(KEYS.state) || "filling",
    end: Number(_getMetadata(KEYS.end)) || 0,
  });

  function write(bank) {
    _setMetadata(KEYS.amount, String(bank.amount));
    _setMetadata(KEYS.state, bank.state);
    _setMetadata(KEYS.end, String(bank.end));
  }

  // The bank as it stands at `now`: a full bank whose time is up loses its gems, and a new one fills after a rest.
  function settle(bank, now) {
    if (bank.state === "full" && now >= bank.end) {
      Object.assign(bank, { state: "expired", amount: 0, end: bank.end + BANK.restHours * HOUR });
    }
    if (bank.state === "expired" && now >= bank.end) {
      Object.assign(bank, { state: "filling", amount: 0, end: 0 });
    }
    if (bank.state === "filling" && bank.amount >= BANK.purchasable) {
      bank.state = "purchasable";
    }
    if (bank.state === "purchasable" && bank.amount >= BANK.capacity) {
      Object.assign(bank, { state: "full", end: now + BANK.fullHours * HOUR });
    }
    return bank;
  }

  const isOpen = () => _player.level >= BANK.level;

  // The bank now, which is written back when time has changed it.
  function current(now = _timestamp()) {
    if (!isOpen()) return { amount: 0, state: "none", end: 0 };
    const stored = read();
    const bank = settle({ ...stored }, now);
    if (bank.state !== stored.state) write(bank);
    return bank;
  }

  function report(state, previousState) {
    _emitEvent("PiggyBankStateUpdated", { state, previousState });
  }

  return {
    BANK,
    current,

    // What a game event paid in gems goes into the bank, at the event's time.
    spend(gems, time) {
      if (gems <= 0 || !isOpen()) return;
      const before = current(time);
      if (before.state !== "filling" && before.state !== "purchasable") return;
      const bank = settle({ ...before, amount: Math.min(BANK.capacity, before.amount + gems * BANK.ratio) }, time);
      write(bank);
      _emitEvent("PiggyBankCurrencyChanged", { amount: bank.amount });
      if (bank.state !== before.state) report(bank.state, before.state);
    },

    // A full bank is reported as newly full, so that the client counts down to its end.
    reportAtStart() {
      const { state } = current();
      report(state, state === "full" ? "purchasable" : state);
    },

    reportChange(previousState) {
      const { state } = current();
      if (state !== previousState) report(state, previousState);
    },

    // The bought bank starts again, empty.
    empty() {
      const before = current();
      write({ amount: 0, state: "filling", end: 0 });
      report("filling", before.state);
    },
  };
})();

function gemsPaid(event) {
  if (event.Type !== "OnCoopBatchedLoadSlot") return Number(event.Parameters.gems) || 0;
  let lines;
  try {
    lines = JSON.parse(event.Parameters.data);
  } catch {
    return 0;
  }
  if (!Array.isArray(lines)) return 0;
  return lines.reduce((sum, line) => sum + (Number(line && line.gems) || 0), 0);
}

const PiggyBankController = {
  registerPlayer() {
    PiggyBank.reportAtStart();
  },
  updateState() {
    PiggyBank.reportAtStart();
  },
  resetData() {},
  purchaseShopPackage() {
    PiggyBank.empty();
  },

  isPiggyBankButtonVisible: () => ["filling", "purchasable", "full"].includes(PiggyBank.current().state),
  getPiggyBankPackageName: () => ShopPacks.keyOf("piggy_bank"),
  getTextLocalizationPrefixKey: () => "piggy_bank_description_",
  getCapacity: () => PiggyBank.BANK.capacity,
  getCurrencyAmount: () => PiggyBank.current().amount,
  getEndDate: () => PiggyBank.current().end,
  getLocalNotificationReminderTime: () => PiggyBank.BANK.reminderHours * 3600,

  // An event's "gems" are what it paid, but for the report of a video, where they are what the video was worth. A
  // batch of coop loads carries what each of its lines paid.
  processEvent(event) {
    if (event.Type === "OnFactoryRewardedAdsViewed") return;
    PiggyBank.spend(gemsPaid(event), event.Timestamp);
  },
  // The bank opens at its level.
  levelUp(newLevel) {
    if (newLevel === PiggyBank.BANK.level) PiggyBank.reportChange("none");
  },
};
