#pragma once

#include <unordered_map>

#include "view/gl/Pass.h"
#include "view/picture/Picture.h"

/// Draws the parts of a picture, lit at their vertices, with one call for all copies of a bone.
class SolidPass : private Pass {
public:
    SolidPass();

    /// The parts must be sorted by their order.
    void Draw(const Picture& picture, const QMatrix4x4& worldToClip);

private:
    struct Mesh {
        QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer}, indices{QOpenGLBuffer::IndexBuffer};
    };

    void DrawCopies(const ModelBone& bone, size_t first, size_t count);

    std::unordered_map<const ModelBone*, Mesh> _meshes;
    QOpenGLBuffer _instances;
};
