#pragma once
// The player's country, derived once from the device language and stored
// (enciphered) under "CodeCountry"; the score service groups players by it.
// The table is kept exactly as the service expects, also where it differs
// from the usual country codes (Czech "HK", Greek "JR", Bulgarian "BJ").
//
// The table and ToCountryCode live in this header: the save load's first
// language choice maps the device language through the same table, and the
// save store sits below the online subsystem.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/SystemLanguage.h"

class GetCountryPlayer : public engine::Component {
 public:
  using SystemLanguage = engine::platform::SystemLanguage;

  static inline const std::string nameVarCodeCountry = "CodeCountry";

  static inline const std::map<SystemLanguage, std::string> COUTRY_CODES = {
      {SystemLanguage::Afrikaans, "ZA"},
      {SystemLanguage::Arabic, "SA"},
      {SystemLanguage::Basque, "US"},
      {SystemLanguage::Belarusian, "BY"},
      {SystemLanguage::Bulgarian, "BJ"},
      {SystemLanguage::Catalan, "ES"},
      {SystemLanguage::Chinese, "CN"},
      {SystemLanguage::Czech, "HK"},
      {SystemLanguage::Danish, "DK"},
      {SystemLanguage::Dutch, "BE"},
      {SystemLanguage::English, "US"},
      {SystemLanguage::Estonian, "EE"},
      {SystemLanguage::Faroese, "FU"},
      {SystemLanguage::Finnish, "FI"},
      {SystemLanguage::French, "FR"},
      {SystemLanguage::German, "DE"},
      {SystemLanguage::Greek, "JR"},
      {SystemLanguage::Hebrew, "IL"},
      {SystemLanguage::Hungarian, "HU"},
      {SystemLanguage::Icelandic, "IS"},
      {SystemLanguage::Indonesian, "ID"},
      {SystemLanguage::Italian, "IT"},
      {SystemLanguage::Japanese, "JP"},
      {SystemLanguage::Korean, "KR"},
      {SystemLanguage::Latvian, "LV"},
      {SystemLanguage::Lithuanian, "LT"},
      {SystemLanguage::Norwegian, "NO"},
      {SystemLanguage::Polish, "PL"},
      {SystemLanguage::Portuguese, "PT"},
      {SystemLanguage::Romanian, "RO"},
      {SystemLanguage::Russian, "RU"},
      {SystemLanguage::SerboCroatian, "SP"},
      {SystemLanguage::Slovak, "SK"},
      {SystemLanguage::Slovenian, "SI"},
      {SystemLanguage::Spanish, "ES"},
      {SystemLanguage::Swedish, "SE"},
      {SystemLanguage::Thai, "TH"},
      {SystemLanguage::Turkish, "TR"},
      {SystemLanguage::Ukrainian, "UA"},
      {SystemLanguage::Vietnamese, "VN"},
      {SystemLanguage::ChineseSimplified, "CN"},
      {SystemLanguage::ChineseTraditional, "CN"},
      {SystemLanguage::Unknown, "Null"},
  };

  // "Null" for a language without an entry.
  static std::string ToCountryCode(SystemLanguage language) {
    auto it = COUTRY_CODES.find(language);
    return it == COUTRY_CODES.end() ? "Null" : it->second;
  }

 protected:
  void created() override;
};
