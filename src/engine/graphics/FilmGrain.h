#pragma once

#include "platform/Canvas.h"

namespace vantor {

/// The noise effect: dancing specks over the whole picture.
class FilmGrain {
public:
    FilmGrain();

    void draw(Canvas& canvas) const;

private:
    SharedPicture tile;
};

} // namespace vantor
