// What the table pays on screen: a picture change of a control, and one step
// of the deal's flying card repainted at full size.

#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "display/table_layout.h"

#include <benchmark/benchmark.h>

namespace drovash {
namespace {

struct LaidOutTable {
    MainForm form;
    PictureCache pictures;
    PictureIds ids = InitPictureIds(true);

    LaidOutTable() {
        form.resize(1040, 796);
        form.Pic1->setGeometry(8, 20, 1024, 768);
        LayoutSurface(form, Units{}, pictures);
        LayoutFirstPass(form, Units{}, pictures, ids);
        LayoutSecondPass(form, Units{}, pictures, ids);
        form.show();
    }
};

void PictureChange(benchmark::State &state) {
    LaidOutTable table;
    const QPixmap &a = table.pictures.Picture(table.ids.CardPicId[14]);
    const QPixmap &b = table.pictures.Picture(table.ids.CardPicId[35]);
    PictureBox *card = table.form.cardImage0[0];
    bool flip = false;
    for (auto _ : state) {
        card->SetPicture(flip ? a : b);
        flip = !flip;
    }
}
BENCHMARK(PictureChange);

void DealFlightStepRepaint(benchmark::State &state) {
    LaidOutTable table;
    for (int i = 0; i < 16; ++i) {
        PictureBox *card = table.form.cardImage0[static_cast<std::size_t>(i)];
        card->SetPicture(
            table.pictures.Picture(table.ids.CardPicId[static_cast<std::size_t>(3 + i % 12)]));
        card->move(300 + 22 * i, 565);
        card->show();
    }
    PictureBox *flying = table.form.imgCardMove;
    flying->SetPicture(table.pictures.Picture(table.ids.CardPicId[CardBackIndex]));
    flying->show();
    // The whole window rendered, the most one flight step can cost.
    QPixmap canvas(table.form.size());
    int step = 0;
    for (auto _ : state) {
        flying->move(472 + (step % 2) * 300, step % 2 ? 285 : 145);
        table.form.render(&canvas);
        ++step;
    }
}
BENCHMARK(DealFlightStepRepaint)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace drovash
