const CoopController = {
  coopLoadSlotInActivityMaxDuration: () => 3,
  coopLoadSlotMaxBufferCount: () => 10,
};
