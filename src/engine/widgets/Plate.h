#pragma once

namespace vantor {

class Label;
class Sprite;

/// Stretches a plate, the label's sibling or child, to lie under the label's text with that much room on each side.
/// The plate keeps its height and may be scaled.
void fitPlate(Sprite& plate, const Label& label, float padding);

} // namespace vantor
