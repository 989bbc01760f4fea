/*
 * Connects the dog button, the key Q and the state pictures to the scene's dog. A press calls
 * SwichState on the dog; the dog raises dogevent, and SwichButton answers by redrawing from the
 * dog's state, so the press itself does not touch the picture. OnStart has to find the dog before
 * the key or the picture does anything.
 */
#include "game/animals/dog/vn_dog_interface_controll.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/animals/dog/vn_dog_controll.h"
#include "game/animals/on_screen_marker.h"
#include "game/core/hunt_menu.h"
#include "game/core/text_table.h"

void VnDogInterfaceControll::OnStart() {
    DC = scene().FindObjectOfType<VnDogControll>();
    if (notice) notice->object().SetActive(false);
    if (!DC) {
        // A map without a dog: nothing of the dog shows.
        if (controls) controls->SetActive(false);
        return;
    }
    blhud = DC->hud;
    if (button) button->onClick.Add(this, &VnDogInterfaceControll::PressDog);
    Subscribe(true);
    // Draws the starting state, which no event may have announced to this component.
    SwichButton();
}

void VnDogInterfaceControll::OnEnable() {
    // DC is empty until OnStart finds the dog and subscribes; later enables subscribe here.
    if (DC) Subscribe(true);
}
void VnDogInterfaceControll::OnDisable() { Subscribe(false); }

void VnDogInterfaceControll::Subscribe(bool on) {
    // Makes repeated calls harmless: one listener at most, and no removal without an add.
    if (on == subscribed_) return;
    subscribed_ = on;
    if (on)
        VnDogControll::dogevent->Add(this, &VnDogInterfaceControll::SwichButton);
    else
        VnDogControll::dogevent->Remove(this, &VnDogInterfaceControll::SwichButton);
}

void VnDogInterfaceControll::PressDog() {
    if (VnDogControll* dog = DC.Get()) dog->SwichState();
}

void VnDogInterfaceControll::OnUpdate() {
    // The key Q is the dog button of a keyboard; read once a frame, in play only.
    const HuntMenu* menu = HuntMenu::Instance.Get();
    if (!DC || (menu && menu->State() != NGameMenuState::Normal)) return;
    if (const pe::Input* input = world().Service<pe::Input>(); input && input->GetKeyDown(pe::Key::Q))
        PressDog();
}

void VnDogInterfaceControll::SwichButton() {
    VnDogControll* dog = DC.Get();
    if (!dog) return;
    // Attack and End match neither case, so a dog that finds prey while searching keeps the active
    // picture.
    if (dogImage) {
        if (dog->state == VnDogControll::State::Normal) dogImage->sprite = InactiveButton;
        if (dog->state == VnDogControll::State::Search) dogImage->sprite = ActiveButton;
    }
    if (notice && dog->state == VnDogControll::State::End) {
        notice->text = TextTable::instance->GetString("dog_no_prey");
        notice->object().SetActive(true);
        // Drops an earlier timer, so that a repeated notice stays its full 4 seconds.
        CancelInvoke("HideNotice");
        Invoke("HideNotice", kNoticeSeconds, [this] {
            if (notice) notice->object().SetActive(false);
        });
    }
}
