// The sample game makes no piggy bank offer.
const PiggyBankController = {
  registerPlayer() {},
  updateState() {},
  resetData() {},
  purchaseShopPackage() {},

  isPiggyBankButtonVisible: () => false,
  getPiggyBankPackageName: () => "piggy_bank",
  getTextLocalizationPrefixKey: () => "piggy_bank",
  getCapacity: () => 0,
  getCurrencyAmount: () => 0,
  getEndDate: () => 0,
  getLocalNotificationReminderTime: () => 0,
};
