/*
 * Takes the player from the main menu to the shop, the quit question or a level's briefing. Each
 * handler closes one panel before opening the next, and m_LogoMark opens when the main menu
 * closes. Choosing a level sets currentWave, records the choice in GlobalSettingInfo and goes on
 * through OnFromSelectToBrief.
 */
#include "game_flow/manager_base.h"

#include "mission/global_setting_info.h"

#include "platform/base/log.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "platform/files/json_text.h"
#include "platform/files/url_opener.h"

#include <nlohmann/json.hpp>

namespace game {

using namespace engine;

// The menu screens, the links and the choice of level.

void ManagerBase::OnPressed_Play() {
    Close(m_MainMenuPanel);
    Open(m_LogoMark);
    // Skips the call when the controls are already marked as disabled.
    if (!m_PlayerIsDisabled) {
        DisableControls();
    }
    ShowBackground(m_ShopPanelImagName);
    Open(m_ShopPanel);
}

void ManagerBase::OnPressed_Quit() {
    Close(m_MainMenuPanel);
    Open(m_LogoMark);
    Open(m_ConfirmQuitPanel);
}

void ManagerBase::OnPressed_ConfirmYes() {
    world().RequestQuit();
}

void ManagerBase::OnPressed_ConfirmNo() {
    Close(m_ConfirmQuitPanel);
    Close(m_LogoMark);
    Open(m_MainMenuPanel);
}

void ManagerBase::ReadLinkSettings(std::string* privacy) {
    const auto file = world().resources().Locate("scenes", "links.json");
    if (file.empty()) {
        return;
    }
    std::string problem;
    const auto document = engine::ParseJsonFile(file, problem);
    if (!document || !document->is_object()) {
        // When parsing gave no document, the parser's own `problem` is logged; otherwise the file
        // was read but its top level is not an object.
        engine::Log::Warning(file.string() + ": " + (document ? "expected an object" : problem));
        return;
    }
    const nlohmann::json& links = *document;
    // Fills a value only while it is empty, so an address set beforehand wins over the file. A
    // missing or non-string key leaves the value as it was.
    auto fill = [&](std::string& value, const char* key) {
        if (value.empty() && links.contains(key) && links[key].is_string()) {
            value = links[key].get<std::string>();
        }
    };
    fill(urlMore, "urlMore");
    fill(urlRate, "urlRate");
    if (privacy) {
        fill(*privacy, "privacyUrl");
    }
}

void ManagerBase::OnPressed_More() {
    UrlOpener::Open(urlMore);
}

void ManagerBase::OnPressed_Rate() {
    UrlOpener::Open(urlRate);
}

void ManagerBase::On_SelectTilt() {
    GlobalSettingInfo::Sensor(SensorType::Tilt);
}

void ManagerBase::On_SelectSwipe() {
    GlobalSettingInfo::Sensor(SensorType::Swipe);
}

void ManagerBase::On_Level1() {
    currentWave = 1;
    GlobalSettingInfo::UserSelected(1);
    OnFromSelectToBrief();
}

void ManagerBase::ChooseLockedLevel(int level) {
    // Compares the stored GlobalSettingInfo::currentWave, not this object's member: level 3 needs
    // a value above 2. A press on a locked level does nothing.
    if (GlobalSettingInfo::currentWave > level - 1) {
        currentWave = level;
        GlobalSettingInfo::UserSelected(level);
        OnFromSelectToBrief();
    }
}

}  // namespace game
