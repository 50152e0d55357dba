#pragma once

#include <algorithm>
#include <cmath>

namespace vantor {

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }
    bool operator==(const Vec2&) const = default;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
};

/// A place in the scene: y is up, and a smaller z is nearer.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec2 xy() const { return {x, y}; }
    bool operator==(const Vec3&) const = default;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
};

/// A step of at most `distance`, which lands exactly on `to` when that is within reach.
inline Vec2 moveTowards(Vec2 from, Vec2 to, float distance)
{
    const float left = (to - from).length();
    return left <= distance ? to : from + (to - from) * (distance / left);
}

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& other) const { return !intersection(other).isEmpty(); }
    /// The smallest box around both; an empty one counts for nothing.
    Rect enclosing(const Rect& other) const;
    Rect intersection(const Rect& other) const
    {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

/// A 2D transform. `a * b` applies b first.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine placing(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 apply(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    /// The upright box around a transformed one.
    Rect apply(const Rect& rect) const;
    Affine inverse() const;
    Affine operator*(const Affine& inner) const;
};

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color bytes(int red, int green, int blue, float alpha = 1)
    {
        return {red / 255.f, green / 255.f, blue / 255.f, alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
    friend Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
};

} // namespace vantor
