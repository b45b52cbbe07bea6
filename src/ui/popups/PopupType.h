#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// The names also name the templates ("info_Popup") and serve in links.
MARNAVO_ENUM(PopupType, none, simpleConfirm, simpleConfirm2, confirmList, confirmList2, simpleMentor, mentorConfirm,
             systemSell, confirmRequirements, harbor, buyRequirements, insertInvitation, info, nextLevelInfo,
             consumeGem, restore, userPass, portConfirm, wheatTraining, eggTraining, levelup, dailyReward, leagues,
             rankingHelp, mentor, exchange, achievement, factoryTraining, fendarocompleteregistration,
             fendaroregisterphone, fendaroafterregistration, serverMessage, likersList, donateRequest, coopReward,
             findAnotherAccount, giftMessage, confirmGem, mobileNumberRequest, playerProfile, noInternetConnection,
             waiting, selectLanguage, account, ExitConfirm, signOut, socialAccountLogin, seasonPassInfo,
             seasonPassPurchase, timeSkipAdsConfirm, timeSkipAdsWatched, specialOfferPurchase, fraudReportConfirm,
             piggyBank, piggyBankInfo, waitedConfirm, chatSendMessageError, storeSheet);

} // namespace marnavo
