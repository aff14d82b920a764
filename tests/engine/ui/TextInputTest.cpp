/*
 * Takes a text field through focus, typing and the end of an edit. A click gives focus; only then
 * do inserted text and queued keys change the field, and Enter or a press elsewhere ends the edit
 * and hands the text to onEndEdit. The limit and the deletes count characters, which the two-byte
 * accented letters put to the test.
 */
#include "UiFixture.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class TextInputTest : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameObject* field = imageWidget("Name", {240, 400}, {300, 50});
    input = field->addComponent<TextInput>();
    GameObject* shown = widget("Text", {0, 0}, {0, 0}, &field->transform());
    shown->getComponent<RectTransform>()->stretch();
    input->textComponent = shown->addComponent<Text>();
    GameObject* hint = widget("Placeholder", {0, 0}, {0, 0}, &field->transform());
    hint->getComponent<RectTransform>()->stretch();
    placeholder = hint->addComponent<Text>();
    placeholder->text = "Your name";
    input->placeholder = placeholder;
    input->characterLimit = 5;
    input->onEndEdit.addListener([this](const std::string& t) { ended = t; });
    frame();
  }

  TextInput* input = nullptr;
  Text* placeholder = nullptr;
  // No test types this value, so an edit that ended empty can be told from one that never ended.
  std::string ended = "-";
};

TEST_F(TextInputTest, ClickFocusesAndTypingFillsTheField) {
  input->insertText("ignored");
  EXPECT_EQ(input->text(), "") << "typing goes nowhere before focus";
  tap({240, 400});
  ASSERT_TRUE(input->isFocused());
  input->insertText("Jos\xC3\xA9");
  EXPECT_EQ(input->textComponent->text, "Jos\xC3\xA9");
  EXPECT_FALSE(placeholder->isEnabled());
  // The field already holds four of its five characters, so only the p fits; the other letters and
  // the line break are dropped.
  input->insertText("phine\n");
  EXPECT_EQ(input->text(), "Jos\xC3\xA9p") << "five characters, not five bytes";
  input->deleteBackward();
  // Must take both bytes of the accented letter, or half a character would stay behind.
  input->deleteBackward();
  EXPECT_EQ(input->text(), "Jos");
}

TEST_F(TextInputTest, EnterOrAPressElsewhereEndsTheEdit) {
  tap({240, 400});
  input->insertText("Ann");
  Input::pushKey(Key::Enter, true);
  frame();
  EXPECT_FALSE(input->isFocused());
  EXPECT_EQ(ended, "Ann");

  tap({240, 400});
  ended = "-";
  input->setText("");
  EXPECT_TRUE(placeholder->isEnabled()) << "an empty field shows its placeholder";
  // The field spans y 375..425, so this press falls outside it.
  tap({240, 100});
  EXPECT_FALSE(input->isFocused());
  EXPECT_EQ(ended, "");
}

TEST_F(TextInputTest, TypedTextAndBackspaceFromTheQueueReachOnlyTheFocusedField) {
  Input::pushText("Zo\xC3\xAB");
  frame();
  EXPECT_EQ(input->text(), "") << "nothing is focused yet";
  Input::pushPointerDown(240, 400);
  frame();
  // The release completes the click, so focus comes in the same frame as the text queued behind
  // it.
  Input::pushPointerUp(240, 400);
  Input::pushText("Zo\xC3\xAB");
  Input::pushText("!");
  frame();
  ASSERT_TRUE(input->isFocused());
  EXPECT_EQ(input->text(), "Zo\xC3\xAB!") << "the click and the typing of one frame, in order";
  // The two presses take the exclamation mark and then both bytes of the accented letter.
  Input::pushKey(Key::Backspace, true);
  Input::pushKey(Key::Backspace, true);  // a held key repeats
  frame();
  EXPECT_EQ(input->text(), "Zo") << "a whole character per press, not a byte";
  Input::pushKey(Key::Backspace, false);
  // Ends the edit, so the x of the next frame has no field to go to.
  Input::pushKey(Key::Enter, true);
  frame();
  Input::pushText("x");
  frame();
  EXPECT_EQ(input->text(), "Zo") << "the edit has ended";
}

}  // namespace
}  // namespace engine
