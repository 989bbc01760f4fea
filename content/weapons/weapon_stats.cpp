/*
 * Builds the firearm table on the first call and hands out the same read-only vector for the rest
 * of the run. Each row starts from the defaults in WeaponStats and sets only what differs, and its
 * place in the vector is its weapon number. The name is the key for template lookup and for the
 * cached animators and reports, so it must be unique. Other code keeps pointers to rows, so the
 * vector must not change once built.
 */
#include "content/weapons/weapon_stats.h"

namespace content::weapons {

const std::vector<WeaponStats>& Specs() {
    static const std::vector<WeaponStats> table = [] {
        std::vector<WeaponStats> s;

        WeaponStats rifle{.name = "Rifle", .model = art::WeaponKind::Rifle, .action = Action::Bolt};
        rifle.damage = 50;
        rifle.magazine = 5;
        rifle.reserve = 20;
        rifle.zoomFov = {40, 30};
        rifle.kick = 1.5f;
        rifle.autoshotDistance = 60;
        rifle.autoshotDistanceZoom = 150;
        rifle.noiseX = 0.4f;
        rifle.noiseY = 0.3f;
        // For guns loaded singly this covers only opening the action. Filling all five takes 0.6 +
        // 5 * 0.45 + 0.5 = 3.35 s, using the default loading and closing times.
        rifle.reloadSeconds = 0.6f;
        s.push_back(rifle);

        WeaponStats carbine{.name = "Carbine", .model = art::WeaponKind::Rifle, .action = Action::SemiAuto};
        carbine.damage = 35;
        carbine.magazine = 10;
        carbine.reserve = 30;
        carbine.zoomFov = {45};
        carbine.kick = 1;
        carbine.autoshotDistance = 50;
        carbine.autoshotDistanceZoom = 100;
        carbine.noiseX = 0.5f;
        carbine.noiseY = 0.4f;
        carbine.shotSeconds = 0.2f;
        // The whole magazine change happens in this one clip, so the per-cartridge and closing
        // times keep their defaults.
        carbine.reloadSeconds = 1.8f;
        carbine.reportSeconds = 0.4f;
        carbine.reportPitch = 1.2f;
        s.push_back(carbine);

        // BreakOpen loads singly but has no action to work between shots, so cycleSeconds is left
        // alone. Two shells take 0.5 + 2 * 0.5 + 0.4 = 1.9 s.
        WeaponStats shotgun{
            .name = "Shotgun", .model = art::WeaponKind::Shotgun, .action = Action::BreakOpen};
        shotgun.damage = 90;
        shotgun.magazine = 2;
        shotgun.reserve = 16;
        shotgun.zoomFov = {50};
        shotgun.kick = 3;
        shotgun.autoshotDistance = 25;
        shotgun.autoshotDistanceZoom = 35;
        shotgun.noiseX = 0.6f;
        shotgun.noiseY = 0.5f;
        shotgun.shotSeconds = 0.35f;
        shotgun.reloadSeconds = 0.5f;
        shotgun.loadOneSeconds = 0.5f;
        shotgun.closeSeconds = 0.4f;
        shotgun.flightMin = 3;
        shotgun.flightMax = 45;
        shotgun.reportSeconds = 0.7f;
        shotgun.reportPitch = 0.75f;
        s.push_back(shotgun);

        WeaponStats pump{.name = "PumpShotgun", .model = art::WeaponKind::Shotgun, .action = Action::Pump};
        pump.damage = 70;
        pump.magazine = 6;
        pump.reserve = 24;
        pump.zoomFov = {50, 42};
        pump.kick = 2.5f;
        pump.autoshotDistance = 30;
        pump.autoshotDistanceZoom = 40;
        pump.noiseX = 0.6f;
        pump.noiseY = 0.5f;
        pump.shotSeconds = 0.3f;
        // Also times the ejected case, which BuildWeapon sets to half of this, 0.3 s.
        pump.cycleSeconds = 0.6f;
        pump.reloadSeconds = 0.4f;
        pump.loadOneSeconds = 0.4f;
        pump.closeSeconds = 0.6f;
        pump.flightMin = 3;
        pump.flightMax = 50;
        pump.reportSeconds = 0.65f;
        pump.reportPitch = 0.8f;
        s.push_back(pump);

        WeaponStats sniper{
            .name = "SniperRifle", .model = art::WeaponKind::ScopedRifle, .action = Action::Bolt};
        // Besides marking the weapon as scoped, this makes BuildWeapon place the aiming pose
        // higher and nearer the action.
        sniper.scope = true;
        sniper.damage = 120;
        sniper.magazine = 4;
        sniper.reserve = 12;
        // Three magnification steps, each a narrower view than the one before.
        sniper.zoomFov = {20, 12, 6};
        sniper.shotDelay = 0.05f;
        sniper.kick = 2;
        sniper.autoshotDistance = 80;
        sniper.autoshotDistanceZoom = 400;
        sniper.noiseX = 0.25f;
        sniper.noiseY = 0.2f;
        sniper.shotSeconds = 0.35f;
        sniper.cycleSeconds = 1;
        sniper.reloadSeconds = 0.6f;
        sniper.loadOneSeconds = 0.5f;
        sniper.closeSeconds = 0.6f;
        sniper.flightMin = 10;
        sniper.flightMax = 600;
        sniper.reportSeconds = 0.7f;
        sniper.reportPitch = 0.9f;
        s.push_back(sniper);
        return s;
    }();
    return table;
}

}  // namespace content::weapons
