#pragma once
// Hoverboard "001": a low-poly board with a glow under its deck and sparks on
// both edges, carried under the hero's feet while he rides it.
namespace engine {
class GameObject;
}

// Built once; later calls return the same template.
engine::GameObject* BuildHoverboardTemplate();
