#include "engine/render/Math.h"

#include <numbers>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        int digit;
        if (ch >= '0' && ch <= '9') digit = ch - '0';
        else if (ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
        else return std::nullopt;
        std::uint8_t& byte = bytes[i / 2];
        byte = i % 2 == 0 ? std::uint8_t(digit << 4) : std::uint8_t(byte | digit);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Matrix2D Matrix2D::Rotate(float degrees) {
    if (degrees == 0.0f) return {};
    const double radians = double(degrees) * std::numbers::pi / 180.0;
    const float cs = float(std::cos(radians));
    const float sn = float(std::sin(radians));
    return {cs, sn, -sn, cs, 0.0f, 0.0f};
}

Matrix2D Matrix2D::TRS(Vec2 position, float degrees, Vec2 scale) {
    Matrix2D m = Rotate(degrees) * Scale(scale);
    m.tx = position.x;
    m.ty = position.y;
    return m;
}

std::optional<Matrix2D> Matrix2D::Inverse() const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const float inv = 1.0f / det;
    Matrix2D m{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

}  // namespace engine
