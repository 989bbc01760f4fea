/*
 * Puts the key into the hint text, shows it at the start and toggles the label on a timer. The
 * blinking ends when onDogRun fires, which the dog raises while searching, or when the summed
 * blink time passes showTime.
 */
#include "game/animals/dog/help_dog.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/widget.h"
#include "game/animals/dog/vn_dog_controll.h"
#include "game/core/text_table.h"

void HelpDog::OnEnable() { VnDogControll::onDogRun->Add(this, &HelpDog::OnDogRun); }
void HelpDog::OnDisable() { VnDogControll::onDogRun->Remove(this, &HelpDog::OnDogRun); }

void HelpDog::OnStart() { ShowMessage(); }

void HelpDog::ShowMessage() {
    // A map without a dog has nothing to teach (its controls hide themselves).
    if (!messageText || !VnDogControll::instance) return;
    // The hint names the key that sends the dog.
    const std::string hint = TextTable::instance->GetString("ha_prey");
    const auto at = hint.find("{0}");
    // The 3 skipped characters are the placeholder: "Send {0} now" becomes "Send Q now"; a text
    // without it is shown whole.
    messageText->text = at == std::string::npos ? hint : hint.substr(0, at) + "Q" + hint.substr(at + 3);
    messageText->object().SetActive(true);
    t = totalT = 0;
    messaging = true;
}

void HelpDog::HideMessage() {
    if (messageText) messageText->object().SetActive(false);
    messaging = false;
}

void HelpDog::OnUpdate() {
    if (!messaging) return;
    const float next = t + world().time().deltaTime;
    if (next <= delta) {
        t = next;
        return;
    }
    t = 0;
    // Adds the real elapsed time, not delta: steps just over 0.6 s pass 12 s on the 20th blink,
    // whose toggle HideMessage overrides.
    totalT += next;
    if (messageText) messageText->object().SetActive(!messageText->object().activeSelf());
    if (totalT > showTime) HideMessage();
}
