#pragma once
// Every static method of the template's Java class KRJni that the native helpers call, in one
// list, so a check against the Java class can walk them all.
// X(helper, Java method, JNI signature)

#define KR_STR "Ljava/lang/String;"

#define KRJNI_STATIC_METHODS(X)                                                       \
    X(isRewardedVideoReadyJNI, "isRewardedVideoReady", "()Z")                         \
    X(showRewardedVideoJNI, "showRewardedVideo", "(" KR_STR KR_STR ")V")              \
    X(isVideoOnlyReadyJNI, "isVideoOnlyReady", "()Z")                                 \
    X(showVideoOnlyJNI, "showVideoOnly", "(" KR_STR ")V")                             \
    X(isTapjoyOfferWallHasRewardJNI, "isTapjoyOfferWallHasReward", "()Z")             \
    X(showTapjoyOfferWallJNI, "showTapjoyOfferWall", "()V")                           \
    X(isCBHasMoreGamesJNI, "isCBHasMoreGames", "()Z")                                 \
    X(showCBMoreGamesJNI, "showCBMoreGames", "()V")                                   \
    X(gotoRateAppJNI, "gotoRateApp", "()V")                                           \
    X(loadADJNI, "loadAD", "()V")                                                     \
    X(removeADJNI, "removeAD", "()V")                                                 \
    X(getAdHeightJNI, "getAdHeight", "()F")                                           \
    X(gotoCheckingIsFBLikeJNI, "gotoCheckingIsFBLike", "()V")                         \
    X(showADJNI, "showAD", "(ZZI)V")                                                  \
    X(setADPositionJNI, "setADPosition", "(Z)V")                                      \
    X(showMoreAppJNI, "showMoreApp", "()V")                                           \
    X(isStickeeReadyJNI, "isStickeeReady", "()Z")                                     \
    X(showMCAdStickeeJNI, "showMCAdStickee", "(ZI)V")                                 \
    X(pauseMCAdStickeeJNI, "pauseMCAdStickee", "()V")                                 \
    X(resumeMCAdStickeeJNI, "resumeMCAdStickee", "()V")                               \
    X(loadChartBoostJNI, "loadChartBoost", "()V")                                     \
    X(loadChartBoostWithLocationJNI, "loadChartBoostWithLocation", "(" KR_STR ")Z")   \
    X(startGAIScreenForAppJNI, "startGAIScreenForApp", "(" KR_STR ")V")               \
    X(flurryLogEventForAppJNI, "flurryLogEventForApp", "(" KR_STR "Z)V")              \
    X(flurryEndTimedEventForAppJNI, "flurryEndTimedEventForApp", "(" KR_STR ")V")     \
    X(flurryLogEventForCommonJNI, "flurryLogEventForCommon", "(" KR_STR ")V")         \
    X(setIsPlayingMiniGameJNI, "setIsPlayingMiniGame", "(Z)V")                        \
    X(cacheInterstritialJNI, "cacheInterstritial", "()V")                             \
    X(showInterstritialJNI, "showInterstritial", "(" KR_STR ")V")                     \
    X(showInterstritialOnlyJNI, "showInterstritialOnly", "(" KR_STR ")V")             \
    X(showTJJNI, "showTJ", "()V")                                                     \
    X(canShareJNI, "canShare", "()Z")                                                 \
    X(showPickPhotoWindowJNI, "showPickPhotoWindow", "()V")                           \
    X(saveToAlbumWithFileJNI, "saveToAlbumWithFile", "(" KR_STR ")V")                 \
    X(shareByEmailWithFileJNI, "shareByEmailWithFile", "(" KR_STR ")V")               \
    X(shareToTwitterWithFileJNI, "shareByTwitterWithFile", "(" KR_STR ")V")           \
    X(shareToFaceBookWithFileJNI, "shareByFacebookWithFile", "(" KR_STR ")V")         \
    X(showExitConfirmDlgJNI, "showExitConfirmDlg", "()V")                             \
    X(showLoadingIndicatorJNI, "showLoadingIndicator", "()V")                         \
    X(hideLoadingIndicatorJNI, "hideLoadingIndicator", "()V")                         \
    X(showBannerJNI, "showBanner", "(FZZI" KR_STR KR_STR ")V")                        \
    X(hasChartboostOnlyJNI, "hasChartboostOnly", "()Z")                               \
    X(showChartboostOnlyJNI, "showChartboostOnly", "(" KR_STR ")V")                   \
    X(hasADMobInterstitialOnlyJNI, "hasADMobInterstitialOnly", "()Z")                 \
    X(showADMobInterstitialOnlyJNI, "showADMobInterstitialOnly", "(" KR_STR ")V")     \
    X(hasQelvoInterstitialOnlyJNI, "hasQelvoInterstitialOnly", "()Z")                 \
    X(showQelvoInterstitialOnlyJNI, "showQelvoInterstitialOnly", "()V")               \
    X(willShowInterstitlalJNI, "willShowInterstitlal", "()V")                         \
    X(tapjoyActionCompleteJNI, "tapjoyActionComplete", "()V")                         \
    X(isSessionOpenFBJNI, "isSessionOpenFB", "()Z")                                   \
    X(logoutFBJNI, "logoutFB", "()V")                                                 \
    X(loginFBJNI, "loginFB", "()V")                                                   \
    X(getFriendsFBJNI, "getFriendsFB", "()V")                                         \
    X(shareScoreFBJNI, "shareScoreFB", "(I)V")                                        \
    X(sharePictureFBJNI, "sharePictureFB", "(" KR_STR KR_STR ")V")                    \
    X(shareAppLinkFBJNI, "shareAppLinkFB", "(" KR_STR KR_STR ")V")                    \
    X(sendRequestFBJNI, "sendRequestFB", "(" KR_STR KR_STR KR_STR KR_STR KR_STR ")V") \
    X(JNIshareResultToFB, "shareResultToFB", "(" KR_STR ")V")                         \
    X(sendFBFeedDialogJNI, "sendFBFeedDialog", "()V")                                 \
    X(JNIaskForHelpToFB, "askForHelpToFB", "(" KR_STR ")V")                           \
    X(JNIshareResultToInstagram, "shareResultToInstagram", "(" KR_STR ")V")           \
    X(JNIaskForHelpToInstagram, "askForHelpToInstagram", "(" KR_STR ")V")             \
    X(JNIshareResultToTwitter, "shareResultToTwitter", "(" KR_STR ")V")               \
    X(JNIaskForHelpToTwitter, "askForHelpToTwitter", "(" KR_STR ")V")                 \
    X(currentCountryCodeJNI, "getCountryCode", "()" KR_STR)                           \
    X(currentLanguageCodeJNI, "getLanguageCode", "()" KR_STR)                         \
    X(getDeviceIDJNI, "getDeviceID", "()" KR_STR)                                     \
    X(getTalkingDataDeviceIDJNI, "getTalkingDataDeviceID", "()" KR_STR)               \
    X(getDeviceNameJNI, "getDeviceName", "()" KR_STR)                                 \
    X(getDeviceMacJNI, "getDeviceMac", "()" KR_STR)                                   \
    X(getAppIDJNI, "getAppID", "()" KR_STR)                                           \
    X(getAppVersionJNI, "getAppVersion", "()" KR_STR)                                 \
    X(openURLJNI, "openURL", "(" KR_STR ")V")                                         \
    X(setBonusNotificationJNI, "setBonusNotification", "(" KR_STR KR_STR "I)V")       \
    X(setOpenAppNotificationJNI, "setOpenAppNotification", "(" KR_STR KR_STR "I)V")   \
    X(setLocalNotificationJNI, "setLocalNotification", "(" KR_STR KR_STR "I)V")       \
    X(cancelLocalNotificationJNI, "cancelLocalNotification", "(I)V")                  \
    X(boundsOfTextsJNI, "boundsOfTexts", "(" KR_STR KR_STR "FII)J")                   \
    X(open4488qUrlJNI, "open4488qUrl", "()V")                                         \
    X(openOtherAppUrlJNI, "openOtherAppUrl", "(" KR_STR KR_STR ")Z")                  \
    X(jumpBackToFirstAppJNI, "jumpBackToFirstApp", "(" KR_STR KR_STR ")V")            \
    X(didAddToScreenJNI, "didAddToScreen", "()Z")                                     \
    X(showPrivacyPolicyJNI, "showPrivacyPolicy", "()V")                               \
    X(addToScreenJNI, "addToScreen", "()V")                                           \
    X(getZonePassTimeJNI, "getZonePassTime", "()I")                                   \
    X(setNotificationJNI, "setNotificationNew", "(" KR_STR KR_STR "II)V")             \
    X(cancelNotificationJNI, "cancelAllNotificationNew", "(I)V")                      \
    X(isFriendGamesHasAdJNI, "isFriendGamesHasAd", "()Z")                             \
    X(getCurrentFriendGamesTypeJNI, "getCurrentFriendGamesType", "()I")               \
    X(openFriendGamesAdTypeJNI, "openFriendGamesAdType", "(I)V")                      \
    X(sendRatingEmailJNI, "sendRatingEmail", "()V")                                   \
    X(shareImageJNI, "shareImage", "(" KR_STR ")V")                                   \
    X(getAppNameJNI, "getAppName", "()" KR_STR)                                       \
    X(getAppPackageJNI, "getAppPackage", "()" KR_STR)                                 \
    X(isCBHasInterstitialJNI, "isCBHasInterstitial", "()Z")                           \
    X(isSupportChargingBoostJNI, "isSupportChargingBoost", "()Z")                     \
    X(isChargingBoostOpenJNI, "isChargingBoostOpen", "()Z")                           \
    X(showChargingBoostAlertJNI, "showChargingBoostAlert", "()V")                     \
    X(openChargingBoostDirectlyJNI, "openChargingBoostDirectly", "()V")               \
    X(isAppInstalledJNI, "isAppInstalled", "(" KR_STR ")Z")                           \
    X(setWillPausingAllAdsOnNativeShowJNI, "setWillPausingAllAdsOnNativeShow", "()V") \
    X(hasNativeADJNI, "hasNativeAD", "()Z")                                           \
    X(showNativeADJNI, "showNativeAD", "(" KR_STR "FFFF" KR_STR ")V")                 \
    X(hideNativeADJNI, "hideNativeAD", "()V")                                         \
    X(pauseNativeADJNI, "pauseNativeAD", "()V")                                       \
    X(resumeNativeADJNI, "resumeNativeAD", "()V")                                     \
    X(setInnerNativeTokensJNI, "setInnerNativeTokens", "(" KR_STR KR_STR ")V")        \
    X(willShowADToGetBonusJNI, "willShowADToGetBonus", "()V")                         \
    X(isClickBackToStartJNI, "isClickBackToStart", "()Z")
