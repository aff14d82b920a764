#pragma once
// The soft dark disc laid under a hero (template, kept outside the scene).
namespace engine {
class GameObject;
}

engine::GameObject* BuildBlobShadowTemplate();
