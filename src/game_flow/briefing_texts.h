#pragma once

// The written orders of the five levels, index 0 for level 1: each begins with a space and uses
// the typographic apostrophe; the fourth ends with a space.

#include <string>
#include <vector>

namespace game {

inline std::vector<std::string> BriefingTexts() {
    return {
        " One fighter is approaching with low altitude. Confirm its nationality and destroy at "
        "once if it\u2019s a Japanese fighter.",
        " Good job! Now 2 fighters are looking for you. They have torpedoes. They will discharge "
        "torpedoes within a minute if they find you.",
        " There are some islands around you. It\u2019s a good hiding place but it\u2019s also a "
        "bad one for defense if you are found, because enemy will suddenly amass a massive "
        "ambush. Be careful. This evening, you are in charge of all lives on the ship. Shoot down "
        "4 bombers.",
        " 8 bombers are attacking the island. They will target our coast artillery bunkers and "
        "water supply tower. ",
        " Now enemy knows who you are, superman. They decided to sink you at any cost today. 20 "
        "fighters are coming. It will be a fierce survival battle. Good luck!",
    };
}

// The missions' names, as their HUDs show them: "MISSION 1  ·  LOW FLYER"; empty for a
// number that is no mission.
inline std::string MissionTitle(int mission) {
    static const char* const kNames[] = {"LOW FLYER", "TORPEDO HUNTERS", "ISLAND AMBUSH",
                                         "DEFEND THE ISLAND", "LAST STAND"};
    if (mission < 1 || mission > 5) {
        return {};
    }
    return "MISSION " + std::to_string(mission) + "  ·  " + kNames[mission - 1];
}

}  // namespace game
