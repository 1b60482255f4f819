// SPDX-License-Identifier: MIT
// In-process: from a click on "Подсчитать" to the report being in the pane,
// with every row chosen.
#include "ui/calc.h"

#include <benchmark/benchmark.h>

using namespace Vcl;

namespace {

void CalculateEveryRow(benchmark::State &state)
{
    TCalc form(Application);
    form.show();
    for (TCheckBox *box : form.findChildren<TCheckBox *>())
        box->Checked = true;
    for (TEdit *field : {form.Edit1, form.Edit2, form.Edit3, form.Edit4})
        field->setText(QStringLiteral("25"));
    form.RadioButton3->Checked = true;
    for (auto _ : state) {
        form.BitBtn2->click();
        benchmark::DoNotOptimize(form.Edit->document()->blockCount());
    }
    if (form.Edit->document()->blockCount() != 18)
        state.SkipWithError("the report is not all there");
}

BENCHMARK(CalculateEveryRow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(Program);
    Application->Initialize();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
