const ChatController = {
  canSendChatMessage: ({ playerId, phoneVerified, region }) => ({ eligible: true }),
};
