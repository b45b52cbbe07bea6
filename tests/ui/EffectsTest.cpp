/*
 * Steps particle effects through time with Play() and checks when their systems are switched on
 * and off. Effect() builds a node with an activator and two child systems, Playing() counts the
 * systems that are on, and the tests stop shortly before and shortly after the expected end.
 */
#include "GuiFixture.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/ParticleGraphic.h"
#include "ui/effects/ParticleActivator.h"

namespace marnavo {
namespace {

class EffectsTest : public GuiFixture {
protected:
    // Two systems, the second starting a second after the first: the effect lasts 1.5 s.
    template <class Activator>
    Activator& Effect(bool shown = true) {
        Node& root = stage().AddChild("effect");
        // Hidden before the activator is added, so that a test can set playOnEnable before the
        // effect is first shown.
        root.SetActive(shown);
        auto& activator = root.Add<Activator>();
        // Delay 0 s gives a lifetime of 1 s and delay 1 s gives 0.5 s, so the second system ends
        // at 1 + 0.5 = 1.5 s.
        for (const Seconds delay : {0s, 1s}) {
            Node& system = root.AddChild("system");
            system.SetActive(false);
            system.Add<ParticleGraphic>(ParticleStyle{
                .sprite = ResourceManager::GetSprite("skin-circle"), .startDelay = delay, .lifetime = 1s - delay / 2});
            activator.particleObjects.push_back(system);
        }
        return activator;
    }

    static int Playing(const ParticleEffect& effect) {
        return static_cast<int>(std::ranges::count_if(effect.particleObjects,
                                                      [](const Ref<Node>& system) { return system->switchedOn(); }));
    }
};

TEST_F(EffectsTest, AnEffectRestartedHalfwayRunsItsWholeLengthAndEndsOnce) {
    auto& effect = Effect<ParticleActivator>();
    effect.playOnEnable = false;
    int finished = 0;
    effect.OnEmissionFinished.Add(this, [&finished] { ++finished; });

    effect.StartParticleEmission();
    Play(1s);
    EXPECT_EQ(Playing(effect), 2);
    // The first start would have ended 0.5 s from here. The new end is 1.5 s from here, between
    // the checks at 1.4 s and 1.6 s.
    effect.StartParticleEmission();
    Play(1.4s);
    EXPECT_EQ(Playing(effect), 2) << "the first start's end was forgotten";
    EXPECT_EQ(finished, 0);
    Play(0.2s);
    EXPECT_EQ(Playing(effect), 0);
    EXPECT_EQ(finished, 1);
    Play(2s);
    EXPECT_EQ(finished, 1);
}

TEST_F(EffectsTest, AnEffectStartsWhenShownUnlessToldNotToAndStopsWithItsScreen) {
    auto& shown = Effect<ParticleActivator>(false);
    auto& held = Effect<ParticleActivator>(false);
    held.playOnEnable = false;
    shown.node().SetActive(true);
    held.node().SetActive(true);
    Play();
    EXPECT_EQ(Playing(shown), 2);
    EXPECT_EQ(Playing(held), 0);

    shown.node().SetActive(false);
    // Cleared while the effect is hidden, so whatever plays after it is shown again could only be
    // left over from the first showing.
    shown.playOnEnable = false;
    shown.node().SetActive(true);
    Play();
    EXPECT_EQ(Playing(shown), 0) << "an effect cut short does not go on when its screen opens again";
}

TEST_F(EffectsTest, APopupsEffectSwitchesItselfOffAtItsEnd) {
    auto& effect = Effect<UIParticleActivator>();
    effect.StartParticleEmission();
    Play(1.4s);
    EXPECT_EQ(Playing(effect), 2);
    Play(0.2s);
    EXPECT_EQ(Playing(effect), 0);
    effect.StartParticleEmission();
    effect.DeactivateParticleObjects();
    EXPECT_EQ(Playing(effect), 0);
}

} // namespace
} // namespace marnavo
