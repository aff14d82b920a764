#pragma once

namespace engine {

// What a clip does at its end: stop there (Once), start over (Loop), or
// hold its last pose and keep counting as playing (ClampForever).
enum class WrapMode { Once, Loop, ClampForever };

}  // namespace engine
