/*
 * Looks up the stored mark of each listed species once, on start, and sets name, picture and lock
 * from that single answer, so the three cannot disagree.
 */
#include "game/level/vn_statictics.h"

#include <algorithm>
#include <cctype>

#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/ui/widget.h"

bool VnStatictics::Taken(const std::string& name) { return pe::Prefs::Main().GetString(name) == "taken"; }

void VnStatictics::OnStart() {
    for (Animals& entry : animals) {
        const bool taken = Taken(entry.name);
        if (entry.nameText) {
            std::string upper = entry.name;
            // toupper is undefined for negative values other than EOF, hence the unsigned char
            // parameter.
            std::transform(upper.begin(), upper.end(), upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            entry.nameText->text = taken ? upper : "???";
        }
        if (entry.animal) entry.animal->SetActive(taken);
        if (entry.unlock) entry.unlock->SetActive(!taken);
    }
}
