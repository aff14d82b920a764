/*
 * Checks a loading label made of a translated word and a run of dots that grows on a
 * quarter-second timer. The fixture puts the Text and the TextLoading on one object and links
 * them. Tests pick a language index, start the label through CallStart and read the text between
 * ticks.
 */
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "engine/ui/Text.h"
#include "game/effects/TextLoading.h"
#include "game/localisation/AllLanguages.h"

namespace {

class TextLoadingTest : public EffectsFixture {
 protected:
  void SetUp() override {
    EffectsFixture::SetUp();
    auto* screen = engine::GameObject::create("Loading");
    text = screen->addComponent<engine::Text>();
    loading = screen->addComponent<TextLoading>();
    loading->textLoading = text;
  }
  engine::Text* text = nullptr;
  TextLoading* loading = nullptr;
};

TEST_F(TextLoadingTest, DotsCountToThreeAndStartAgainInThePlayersLanguage) {
  Modules::indexLanguage = 2;
  const std::string word = AllLanguages::topLoading[2];
  ASSERT_NE(word, AllLanguages::topLoading[0]) << "the check needs a word that differs from English";
  loading->CallStart();
  EXPECT_EQ(text->text, word) << "the word shows at once";
  const char* expected[] = {".", "..", "...", "", ".", ".."};
  // Shifts the reads to 0.35 s, 0.6 s and so on, about 0.1 s after the ticks at 0.25 s and 0.5 s,
  // so frame rounding cannot change the count.
  wait(0.1f);
  for (const char* dots : expected) {
    wait(0.25f);
    EXPECT_EQ(text->text, word + dots);
  }
}

TEST_F(TextLoadingTest, CallingStartAgainRestartsTheDotsWithoutASecondTimer) {
  loading->CallStart();
  wait(0.6f);
  ASSERT_EQ(text->text, AllLanguages::topLoading[0] + "..");
  Modules::indexLanguage = 6;
  loading->gameObject().sendMessage("CallStart");
  EXPECT_EQ(text->text, AllLanguages::topLoading[6]);
  // The first timer, if still alive, would tick 0.15 s after the restart and the new one at 0.25
  // s, giving two dots here.
  wait(0.35f);
  EXPECT_EQ(text->text, AllLanguages::topLoading[6] + ".") << "one dot per quarter second, not two";
  wait(0.25f);
  EXPECT_EQ(text->text, AllLanguages::topLoading[6] + "..");
}

}  // namespace
