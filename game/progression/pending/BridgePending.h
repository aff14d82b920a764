#pragma once
// Stand-in for the advertising bridge's calls made by the save load, until
// the bridge exists; says so once in the log.
class BridgePending {
 public:
  static void AdLoad();
};
