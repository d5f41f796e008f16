// Particles pulled toward a point, drifting clouds, the two-page switcher, the delayed close
// control and the colour test button.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "fx/check_x.hpp"
#include "fx/cloud.hpp"
#include "fx/particle_script.hpp"
#include "fx/testbutton1.hpp"
#include "fx/winddirector.hpp"
#include "support/engine_fixture.hpp"

namespace {

// The scene is made in the constructor because the tests call scene() and canvas() from their
// first line.
class FieldEffects : public testsupport::EngineFixture {
 protected:
  FieldEffects() { makeScene(); }
};

// ---- particles ---------------------------------------------------------------------------

struct Sparks {
  engine::ParticleSystem* system;
  game::ParticleScript* script;
};

// Builds an effect that does nothing by itself: with no emission and no speed, a particle that
// changes place was moved by the script. The lifetime of 100 seconds outlasts the few seconds a
// test runs.
Sparks sparks(engine::Scene& scene, int limit) {
  engine::GameObject& holder = scene.createObject("sparks");
  auto& system = holder.addComponent<engine::ParticleSystem>();
  system.maxParticles = limit;
  system.startLifetime = 100;
  system.startSpeed = 0;  // still particles: only the pull moves them
  system.emissionRate = 0;
  auto& script = holder.addComponent<game::ParticleScript>();
  return {&system, &script};
}

// Makes live particles at chosen points. Both lifetimes are set to the same value, so a particle
// counts as newly born and does not expire during the test.
std::vector<engine::Particle> placed(std::vector<engine::Vec3> points) {
  std::vector<engine::Particle> out;
  for (engine::Vec3 p : points) {
    engine::Particle particle;
    particle.position = p;
    particle.remainingLifetime = particle.startLifetime = 100;
    out.push_back(particle);
  }
  return out;
}

std::vector<engine::Vec3> positions(const engine::ParticleSystem& system) {
  // The buffer has room for the effect's limit, but getParticles reports how many entries are
  // live; the rest are default particles and must not be compared.
  std::vector<engine::Particle> buffer(static_cast<std::size_t>(system.maxParticles));
  const int live = system.getParticles(buffer);
  std::vector<engine::Vec3> out;
  for (int i = 0; i < live; ++i) out.push_back(buffer[static_cast<std::size_t>(i)].position);
  return out;
}

TEST_F(FieldEffects, TheParticleBufferIsAsLargeAsTheEffectsLimit) {
  Sparks s = sparks(scene(), 24);
  // The script sizes its buffer from maxParticles by the end of the first frame, so the limit has
  // to be set before this.
  frame();
  EXPECT_EQ(s.script->particlesArray.size(), 24u);
  EXPECT_EQ(s.script->particleSystem, s.system);
}

TEST_F(FieldEffects, PlayingStartsTheEffect) {
  Sparks s = sparks(scene(), 10);
  // With the emission rate at zero, the burst is the sole source of particles, so a count of four
  // shows that playParticle started the system.
  s.system->burst = 4;
  frame();
  s.script->playParticle();
  EXPECT_TRUE(s.system->isPlaying());
  frame();
  EXPECT_EQ(s.system->particleCount(), 4);
}

TEST_F(FieldEffects, ThePullWaitsThenClosesAThirtiethOfTheWayEachFrameForAHundredFrames) {
  Sparks s = sparks(scene(), 8);
  frame();
  // The particles are placed after the first frame, once the script has its buffer. The first
  // one's x differs from the target's x, so its first pulled frame is sure to show in x.
  s.system->setParticles(placed({{3, 0, 0}, {-6, 9, 0}}));
  const engine::Vec3 target{0, 3, 0};
  engine::startSequence(*s.script, s.script->waitParticleMove(target));

  advance(1.2f);
  EXPECT_EQ(positions(*s.system), (std::vector<engine::Vec3>{{3, 0, 0}, {-6, 9, 0}}))
      << "nothing moves during the wait";
  // Run until the first pulled frame, then count frames from there.
  int waited = 0;
  // The exact frame on which the wait ends depends on how frame times add up, so it is searched
  // for instead of assumed. The cap of 30 frames keeps the loop from running forever if the pull
  // never begins.
  while (positions(*s.system)[0].x == 3.0f && waited < 30) {
    frame();
    ++waited;
  }
  ASSERT_LT(waited, 30) << "the pull began after 1.3 s";
  engine::Vec3 expect0{3, 0, 0}, expect1{-6, 9, 0};
  // Computes the expected move with the same float expression for each axis, since the results are
  // compared exactly. From x = 3 toward 0 one step gives 3 - 3 / 30 = 2.9, and from y = 9 toward 3
  // it gives 8.8.
  auto step = [&](engine::Vec3 p) {
    p.x += (target.x - p.x) / 30.0f;
    p.y += (target.y - p.y) / 30.0f;
    p.z += (target.z - p.z) / 30.0f;
    return p;
  };
  expect0 = step(expect0);
  expect1 = step(expect1);
  EXPECT_EQ(positions(*s.system), (std::vector<engine::Vec3>{expect0, expect1}));
  // Counting starts at 1 because the search loop has already run the first pulled frame, whose
  // step is applied above.
  for (int f = 1; f < game::ParticleScript::kPullFrames; ++f) {
    frame();
    expect0 = step(expect0);
    expect1 = step(expect1);
  }
  EXPECT_EQ(positions(*s.system), (std::vector<engine::Vec3>{expect0, expect1}))
      << "a hundred pulled frames, each in 32-bit floats";
  frames(10);
  EXPECT_EQ(positions(*s.system), (std::vector<engine::Vec3>{expect0, expect1}))
      << "the pull ends after a hundred frames";
  // About 0.034 of the distance is left after a hundred steps, so x ends near 0.10, under the
  // bound of 0.12. The pull brings particles close to the target without reaching it.
  EXPECT_LT(std::fabs(expect0.x - target.x), 3.0f * 0.04f) << "(29/30)^100 of the way is left";
}

TEST_F(FieldEffects, APullOfAnEffectWithNoLiveParticlesIsHarmless) {
  Sparks s = sparks(scene(), 5);
  s.script->playAndPull({1, 1, 0});
  // Long enough for the wait of 1.3 seconds and a hundred frames of a sixtieth of a second, about
  // 3 seconds together, so the whole pull runs over an empty effect.
  advance(3.5f);
  EXPECT_EQ(s.system->particleCount(), 0);
}

// ---- clouds --------------------------------------------------------------------------------

game::cloud& skyCloud(engine::Scene& scene, engine::Vec3 at, float endX, engine::Vec3 start) {
  engine::GameObject& holder = scene.createObject("cloud");
  holder.setPosition(at);
  auto& c = holder.addComponent<game::cloud>();
  c.endposX = endX;
  c.startpos = start;
  return c;
}

TEST_F(FieldEffects, ACloudDriftsOneStepPerFrameWhateverTheFrameLasts) {
  game::cloud& c = skyCloud(scene(), {-2, 4, 0}, 10, {-12, 4, 0});
  frame();  // first frame: start sets the step, update moves once
  EXPECT_EQ(c.pos, (engine::Vec3{0.003f, 0, 0}));
  const float x0 = c.gameObject().position().x;
  // Four frames of very different lengths must add up to 4 * 0.003 = 0.012. A drift scaled by
  // frame time would miss this.
  for (float dt : {1.0f / 60, 1.0f / 30, 0.1f, 1.0f / 120}) frame(dt);
  EXPECT_NEAR(c.gameObject().position().x - x0, 4 * 0.003f, 1e-5f);
  EXPECT_FLOAT_EQ(c.gameObject().position().y, 4);
}

TEST_F(FieldEffects, ACloudPastItsEndStartsAgainFromItsStart) {
  game::cloud& c = skyCloud(scene(), {9.998f, 4, 0}, 10, {-12, 3, 0});
  frame();  // 9.998 → 10.001
  EXPECT_NEAR(c.gameObject().position().x, 10.001f, 1e-4f);
  frame();  // at or beyond the end: back to the start, then one step
  EXPECT_NEAR(c.gameObject().position().x, -12 + 0.003f, 1e-5f);
  EXPECT_FLOAT_EQ(c.gameObject().position().y, 3);
}

TEST_F(FieldEffects, ACloudWhoseEndLiesLeftOfItsStartNeverGetsMoreThanAStepAway) {
  // The cloud at x = 0 is already beyond an end of -5, and so is its start at 2. It is put back on
  // each frame and then takes one step, which gives 2.003 every time.
  game::cloud& c = skyCloud(scene(), {0, 0, 0}, -5, {2, 1, 0});
  for (int i = 0; i < 50; ++i) {
    frame();
    EXPECT_NEAR(c.gameObject().position().x, 2.003f, 1e-5f);
  }
}

// ---- the two-page switcher ------------------------------------------------------------------

struct Switcher {
  game::Winddirector* director;
  game::windbutton1* forward;
  game::windbutton2* back;
  engine::GameObject* pages[2];
};

// Builds the switcher with the first page shown and the second hidden by hand, to match a page
// number of 0. Both buttons receive the object that carries the Winddirector, not the component
// itself.
Switcher switcher(engine::GameObject& canvas) {
  engine::GameObject& holder = engine::createWidget(canvas, "windUI", {1200, 800});
  Switcher s{};
  s.director = &holder.addComponent<game::Winddirector>();
  for (int i = 0; i < 2; ++i) {
    s.pages[i] = &engine::createWidget(holder, "page" + std::to_string(i), {1200, 800});
    s.director->Wbox[static_cast<std::size_t>(i)] = s.pages[i];
  }
  s.pages[1]->setActive(false);
  s.forward = &engine::createWidget(holder, "next", {100, 100}).addComponent<game::windbutton1>();
  s.back = &engine::createWidget(holder, "prev", {100, 100}).addComponent<game::windbutton2>();
  s.forward->direct = &holder;
  s.back->direct = &holder;
  return s;
}

TEST_F(FieldEffects, TheSwitcherTurnsBetweenItsTwoPagesAndNoFurther) {
  Switcher s = switcher(canvas());
  frame();
  EXPECT_EQ(s.director->pagenum, 0);
  struct Step {
    const char* press;
    int page;
  };
  // Repeated presses test both ends: the first back finds page 0 and stays there, and the second
  // forward finds page 1 and stays there.
  const Step steps[] = {{"back", 0}, {"forward", 1}, {"forward", 1}, {"back", 0}, {"back", 0},
                        {"forward", 1}};
  for (const Step& step : steps) {
    if (std::string(step.press) == "forward") {
      s.forward->windbutton();
    } else {
      s.back->windbutton();
    }
    EXPECT_EQ(s.director->pagenum, step.page) << step.press;
    EXPECT_EQ(s.pages[0]->activeSelf(), step.page == 0) << step.press;
    EXPECT_EQ(s.pages[1]->activeSelf(), step.page == 1) << step.press;
  }
}

TEST_F(FieldEffects, TheSwitcherLeavesItsPagesAloneForAPageNumberItDoesNotHave) {
  Switcher s = switcher(canvas());
  frame();
  // The number is set directly because the buttons stop at 0 and 1 and could never reach it.
  // Wdirect must then leave the pages as they were instead of hiding both or indexing past Wbox.
  s.director->pagenum = 5;
  s.director->Wdirect();
  EXPECT_TRUE(s.pages[0]->activeSelf());
  EXPECT_FALSE(s.pages[1]->activeSelf());
}

// ---- close control and test button --------------------------------------------------------

TEST_F(FieldEffects, TheCloseControlHidesItsPageATenthOfASecondAfterThePress) {
  engine::GameObject& page = engine::createWidget(canvas(), "page", {1000, 700});
  // The control is a child of the page it closes, so it goes out of sight together with the page.
  engine::GameObject& control = engine::createWidget(page, "close", {128, 128}, {400, 250});
  control.addComponent<engine::Image>("ui/close");
  auto& close = control.addComponent<game::checkX>();
  close.XAudio = &control.addComponent<engine::Sound>("close");
  auto& button = control.addComponent<engine::Button>();
  button.addAction([&close] { close.invokeCheckX(); });
  frame();

  tapWidget(control);
  EXPECT_TRUE(page.activeSelf()) << "the press shows before the page goes";
  advance(0.05f);
  EXPECT_TRUE(page.activeSelf());
  // Together with the wait above this makes at least 0.15 seconds since the press, past the delay
  // of a tenth.
  advance(0.1f);
  EXPECT_FALSE(page.activeSelf());
  EXPECT_TRUE(canvas().activeSelf()) << "only the page that holds the control";
  ASSERT_FALSE(soundsPlayed().empty());
  EXPECT_EQ(soundsPlayed().back(), "close");
}

TEST_F(FieldEffects, TheTestButtonPaintsItselfRed) {
  engine::GameObject& widget = engine::createWidget(canvas(), "test", {200, 120});
  auto& image = widget.addComponent<engine::Image>();
  // The starting colour differs from opaque red in all four channels, so each check below needs
  // the click to have written that channel.
  image.color = {0.3f, 0.8f, 0.5f, 0.6f};
  auto& test = widget.addComponent<game::testbutton1>();
  widget.addComponent<engine::Button>().addAction([&test] { test.click(); });
  frame();
  tapWidget(widget);
  EXPECT_FLOAT_EQ(image.color.r, 1);
  EXPECT_FLOAT_EQ(image.color.g, 0);
  EXPECT_FLOAT_EQ(image.color.b, 0);
  EXPECT_FLOAT_EQ(image.color.a, 1);
}

}  // namespace
