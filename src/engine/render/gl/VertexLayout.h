#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <numeric>

namespace engine {

/// Feeds the shader inputs from `location` on from the bound buffer, which holds records of floats: `layout` has the
/// number for each input. Gives the size of a record.
inline int DeclareInputs(GLuint location, std::initializer_list<int> layout, bool perInstance = false) {
    const int stride = std::reduce(layout.begin(), layout.end()) * static_cast<int>(sizeof(float));
    std::size_t offset = 0;
    for (const int floats : layout) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location++, perInstance ? 1 : 0);
        offset += floats * sizeof(float);
    }
    return stride;
}

} // namespace engine
