/*
 * Plays the clip once whenever VnDogControll raises dogevent, listening only while enabled;
 * without a source or clip it stays silent.
 */
#include "game/animals/dog/dog_sound.h"

#include "engine/audio/audio_source.h"
#include "game/animals/dog/vn_dog_controll.h"

void DogSound::OnEnable() { VnDogControll::dogevent->Add(this, &DogSound::Dog); }
void DogSound::OnDisable() { VnDogControll::dogevent->Remove(this, &DogSound::Dog); }

void DogSound::Dog() {
    if (source && clip) source->PlayOneShot(clip);
}
