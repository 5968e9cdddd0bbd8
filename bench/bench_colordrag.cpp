// A drag of the colour dialog's red thumb across its whole track, one channel step at a time, each
// step painted: with the contrast line judging every step against the page's colours, against the
// same dialog with nothing to judge. A step must stay well within one frame (16.7 ms at 60 Hz).

#include "BenchUtil.h"
#include "FindControl.h"
#include "core/page/PageContrast.h"
#include "gui/color/frmColorPicker.h"
#include "gui/look/AppLook.h"

#include <QApplication>
#include <QScrollBar>

namespace {

// The median cost of one drag step, in microseconds, over `rounds` drags across the track.
double dragStep(frmColorPicker &dialog, int rounds)
{
    auto *red = bench::control<QScrollBar>(&dialog, QStringLiteral("hsbRed"));
    std::vector<double> steps;
    for (int round = 0; round < rounds; ++round) {
        red->setValue(0);
        red->setSliderDown(true);
        for (int value = 1; value <= 255; ++value) {
            const auto start = bench::Clock::now();
            red->setSliderPosition(value); // a drag reports the thumb's place: sliderMoved, then the value
            dialog.repaint();
            steps.push_back(bench::microsecondsSince(start));
        }
        red->setSliderDown(false);
    }
    return bench::median(steps);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    AppLook::apply(app);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;

    const PageContrast::PageColors defaults { Channels { 255, 255, 255 }, Channels { 0, 0, 0 }, Channels { 255, 0, 0 },
        Channels { 0, 0, 255 }, Channels { 255, 0, 255 } };
    // The background against the four default colours: no shade passes, so every step searches the
    // whole range of lightness before it says so, the slowest case there is.
    const PageContrast::PageColors noShadePasses { Channels { 128, 128, 128 }, Channels { 51, 51, 51 },
        Channels { 204, 204, 204 }, Channels { 204, 204, 204 }, Channels { 204, 204, 204 } };

    frmColorPicker bare;
    bare.show();
    frmColorPicker judged;
    judged.show();
    app.processEvents();

    const double floor = dragStep(bare, rounds);
    judged.setReadWith(PageContrast::needsFor(SlotId::AlinkColor, defaults));
    bench::report("color drag, active link on the default page", dragStep(judged, rounds), floor, 2.0, "us");
    judged.setReadWith(PageContrast::needsFor(SlotId::BgColor, noShadePasses));
    bench::report("color drag, background where no shade passes", dragStep(judged, rounds), floor, 2.0, "us");
    std::printf("one frame at 60 Hz: 16667us\n");
    return 0;
}
