#pragma once
// A dialog's logic for the offer of the day (the mission or the challenge):
// asks the service when it is refreshed, takes the reply strictly, accepts
// the first offer of a launch by itself, and lets the player apply or
// cancel. The look (texts, pictures, the box) is the screen's; every
// element may be missing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/localisation/LanguageText.h"
#include "game/state/Modules.h"

class OfferController : public engine::Component {
 public:
  ObjectRef messageBox;
  ObjectRef parentContent;
  TextRef textTitle, textInfo, textNote, textNoContent, textApplyCancel;
  // The active offer's count in the last run ("Last run 3/10").
  ObjectRef parentProgress;
  TextRef textProgress;
  float requestTime = 0.1f;
  float maxTime = 10;

  // Refreshes from the stored state and asks the service for today's offer.
  void StartShowMessage(bool updateLanguages);
  void UpdateLanguage();
  void ButtonApplyCancelClick();
  void ButtonCloseClick();
  void GetNew();
  void HandleFailLoad();
  virtual void SetValueContent(const std::string& record) = 0;

  // At the dialog's opening: when nothing is on offer and no request is
  // out (the service was down at the last refresh), ask again.
  void AskAgainIfEmpty();
  bool Fetching() const { return fetch_.isRunning(); }
  // The local date as the service reads it, "YYYY-MM-DD".
  static std::string LocalDay();
  const engine::MethodTable* methods() const override;

 protected:
  struct Slots {
    std::string& use;
    std::string& offered;
    std::string& old;
    bool& fresh;
    bool& autoGet;
    const std::string& link;
    const char* table;
    void (*saveUse)();
    void (*reset)();
    const LanguageText& title;
    const LanguageText& info;
    const LanguageText& note;
    const LanguageText& none;
  };
  virtual Slots slots() const = 0;
  virtual bool Valid(const std::string& record) const = 0;
  // Shown only while `record` is the active one: the count the last run
  // reached (the run reset that zeroes it comes after the dialog's refresh).
  void ShowProgress(const std::string& record, int done, int total);
  bool Open() const;
  void frame() override;

 private:
  engine::Routine GetValue();
  void ShowOffer(const std::string& record);
  bool CancelShowing() const;
  void Label(const LanguageText& text);
  void SayProgress();
  engine::RoutineHandle fetch_;
  bool empty_ = true;
  int progressDone_ = 0, progressTotal_ = 0;
};
