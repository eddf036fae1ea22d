#include "promokit/model/AppConfigItem.h"

#include "promokit/model/ModelJson.h"
#include "promokit/model/NumberClamp.h"

namespace tolvane {

bool AppConfigItem::deserialize(const std::string& body)
{
    const char* event = "AppConfigItem";
    JsonDoc doc;
    if (!doc.parse(body)) {
        reportJsonError(event, kJsonNullResult);
        return false;
    }
    // Each key stands alone: a missing or mistyped one keeps its value and is reported.
    auto flag = [&](const char* path, void (AppConfigItem::*set)(bool)) {
        readSkippable(event, [&] { (this->*set)(doc.booleanValue(path)); });
    };
    auto number = [&](const char* path, void (AppConfigItem::*set)(float)) {
        readSkippable(event, [&] { (this->*set)(clampToFloat(doc.doubleValue(path))); });
    };
    auto text = [&](const char* path, void (AppConfigItem::*set)(const std::string&)) {
        readSkippable(event, [&] { (this->*set)(doc.stringValue(path)); });
    };
    flag("/show_start_interstitial", &AppConfigItem::setShowStartInterstitial);
    flag("/show_stickee", &AppConfigItem::setShowStickee);
    flag("/show_local_cb_interstritial", &AppConfigItem::setShowLocalCbInterstitial);
    flag("/show_charging_boost", &AppConfigItem::setShowChargingBoost);
    flag("/show_friend_game", &AppConfigItem::setShowFriendGame);
    flag("/show_more_games", &AppConfigItem::setShowMoreGame);
    flag("/show_rating_page", &AppConfigItem::setShowRatingPage);
    flag("/show_game_wall", &AppConfigItem::setShowGameWall);
    flag("/show_rewarded_video", &AppConfigItem::setShowRewardVideo);
    number("/hbanner_duration", &AppConfigItem::setHBannerDuration);
    flag("/cb_video_first", &AppConfigItem::setCBVideoFirst);
    number("/cb_video_rate", &AppConfigItem::setCBVideoRate);
    number("/cb_interstitial_rate", &AppConfigItem::setCbInterstitialRate);
    text("/cb_interstitial_location", &AppConfigItem::setCbInterstitialLocation);
    flag("/sta_ad", &AppConfigItem::setStaIsAdOn);
    flag("/sta_level", &AppConfigItem::setStaIsLevelOn);
    flag("/sta_show", &AppConfigItem::setStaIsAdPresentOn);
    flag("/sta_wgg", &AppConfigItem::setStaIsLastFalls);
    flag("/sta_lc", &AppConfigItem::setStaIsRetention);
    flag("/sta_gg", &AppConfigItem::setStaIsPassedFalls);
    text("/sta_countries", &AppConfigItem::setStaCountries);
    text("/local_cb_version", &AppConfigItem::setLocalCbVersion);

    // Settings not in the new document are dropped.
    BoolMap bools;
    FloatMap floats;
    StringMap texts;
    JsonDoc::Shape shape =
        doc.objectMembers("/game_function_setting", [&](const std::string& name, const JsonScalar& v) {
            switch (v.kind) {
                case JsonScalar::Bool: bools[name] = v.boolean; break;
                case JsonScalar::Double:
                    if (v.number >= -3.4028234e38 && v.number <= 3.4028234e38) {
                        floats[name] = clampToFloat(v.number);
                        break;
                    }
                    [[fallthrough]];
                case JsonScalar::Other:
                    reportJsonError(
                        event, "Deserialize Error: \"/game_function_setting/" + name + "\" value is type is unknow");
                    break;
                case JsonScalar::Int: floats[name] = static_cast<float>(v.integer); break;
                case JsonScalar::String: texts[name] = v.text; break;
            }
        });
    if (shape == JsonDoc::Shape::Missing)
        reportJsonError(event, "Deserialize Error: \"/game_function_setting\" is not found");
    else if (shape == JsonDoc::Shape::Wrong)
        reportJsonError(event, "Deserialize Error: \"/game_function_setting\" value is not object");
    setGameFunctionSettingBool(bools);
    setGameFunctionSettingFloat(floats);
    setGameFunctionSettingString(texts);
    return true;
}

}  // namespace tolvane
