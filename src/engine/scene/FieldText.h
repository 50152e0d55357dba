#pragma once

#include "platform/Geometry.h"

#include <string>
#include <vector>

/// How scenes write values. Text that is no such value throws a GameError.
namespace vantor::FieldText {

/// The pieces between any of the separators, trimmed, without the empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = " \t\n");

void read(std::string_view text, bool& value);
void read(std::string_view text, int& value);
void read(std::string_view text, float& value);
void read(std::string_view text, std::string& value);
/// One number stands for both.
void read(std::string_view text, Vec2& value);
/// z may be left out.
void read(std::string_view text, Vec3& value);
void read(std::string_view text, Color& value);
void read(std::string_view text, std::vector<std::string>& value);

} // namespace vantor::FieldText
