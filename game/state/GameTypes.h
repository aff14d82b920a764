/*
 * Gives fixed numbers to the states, item kinds and animations that the game's parts exchange.
 * Modules, for one, holds a StatusGame and takes a TypeItems when asked for a power-up's duration.
 * Several enumerations share names but not numbers, so convert between them case by case and never
 * by casting the integer.
 */
#pragma once
// Enumerations shared across the game. Values are stored as 32-bit integers
// and must not be renumbered.

enum class StatusGame : int {
  menu = 0,
  start = 1,
  play = 2,
  pause = 3,
  flyScene = 4,
  over = 5,
  bonusEffect = 6,
  stop = 7,
};

enum class StatusHero : int {
  idle = 0,
  run = 1,
  jump = 2,
  down = 3,
  left = 4,
  right = 5,
  fall = 6,
  fallA = 7,
  fallB = 8,
  fallC = 9,
};

// Right comes before left here, while StatusHero has left (4) before right (5).
enum class TypeCollider : int {
  top = 0,
  bottom = 1,
  right = 2,
  left = 3,
  front = 4,
  slower = 5,
};

enum class TypeFalling : int {
  front = 0,
  back = 1,
  backScene = 2,
  policeCatch = 3,
};

// The widest item list; TypeMagnet and TypeReward name some of the same things under numbers of
// their own.
enum class TypeItems : int {
  coin = 0,
  key = 1,
  sneaker = 2,
  magnet = 3,
  jetpack = 4,
  trampoline = 5,
  xpoint = 6,
  hoverboard = 7,
  scoreBooster = 8,
  headStart = 9,
  mysteryBox = 10,
  hoverbike = 11,
  balloon = 12,
  missions = 13,
  challenge = 14,
  nextGate = 15,
  roadBonus = 16,
  boxBonus = 17,
  startTunner = 18,
  endTunner = 19,
};

enum class TypeBarrier : int {
  normal = 0,
  alwaysFall = 1,
  neverFall = 2,
  slowSpeed = 3,
};

// Casting from TypeItems would pick the wrong entry: TypeItems::sneaker is 2, which is hoverboard
// here.
enum class TypeMagnet : int {
  magnet = 0,
  sneaker = 1,
  hoverboard = 2,
};

// Reward kinds shared by missions, challenges, the bonus box and mystery-box prizes.
enum class TypeReward : int {
  // Head starts are 3 in this list but 9 in TypeItems, where 3 is the magnet.
  coins = 0,
  keys = 1,
  hoverboards = 2,
  headStarts = 3,
  scoreBoosters = 4,
};

enum class TypeAniRun : int {
  none = 0,
  idleMenu = 1,
  runNormal = 2,
  runMagnet = 3,
  runSkis = 4,
  runSkisMagnet = 5,
  runRocket = 6,
  runRocketMagnet = 7,
  runCable = 8,
  runCableMagnet = 9,
  runJumper = 10,
  runBonus = 11,
  jumpNormal = 12,
  jumpPower = 13,
  jumpMagnet = 14,
  jumpMagnetPower = 15,
  jumpSkis = 16,
  jumpSkisPower = 17,
  jumpSkisMagnet = 18,
  jumpSkisMagnetPower = 19,
  fallNormal = 20,
  fallMagnet = 21,
  fallSkis = 22,
  fallSkisMagnet = 23,
  fallRocket = 24,
  fallCable = 25,
  fallJumper = 26,
  // The left moves (27 to 34) and the right moves (35 to 42) list the same variants in the same
  // order, so each right move is its left one plus 8: moveSkisLeft is 29, moveSkisRight 37. Keep
  // both blocks in step.
  moveNormalLeft = 27,
  moveMagnetLeft = 28,
  moveSkisLeft = 29,
  moveSkisMagnetLeft = 30,
  moveRocketLeft = 31,
  moveRocketMagnetLeft = 32,
  moveCableLeft = 33,
  moveCableMagnetLeft = 34,
  moveNormalRight = 35,
  moveMagnetRight = 36,
  moveSkisRight = 37,
  moveSkisMagnetRight = 38,
  moveRocketRight = 39,
  moveRocketMagnetRight = 40,
  moveCableRight = 41,
  moveCableMagnetRight = 42,
  downNormal = 43,
  downMagnet = 44,
  downSkis = 45,
  downSkisMagnet = 46,
  callSkis = 47,
  balloonUp = 48,
  balloonDown = 49,
  balloonDriver = 50,
  seeSideLeft = 51,
  seeSideRight = 52,
  wallLeftSkis = 53,
  wallRightSkis = 54,
  wallLeftSkisMagnet = 55,
  wallRightSkisMagnet = 56,
  dieFront = 57,
  dieBack = 58,
  dieBackScene = 59,
  dieCatch = 60,
};
