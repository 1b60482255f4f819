#include "calc.h"

#include "estimate.h"

#include <QByteArray>

TCalc *Calc;

TCalc::TCalc(TComponent *Owner) : TFormOf(Owner)
{
}

std::array<TCheckBox *, 15> TCalc::checkBoxes() const
{
    return {CheckBox1, CheckBox2,  CheckBox3,  CheckBox4,  CheckBox5,  CheckBox6,  CheckBox7, CheckBox8,
            CheckBox9, CheckBox10, CheckBox11, CheckBox12, CheckBox13, CheckBox14, CheckBox15};
}

std::array<TEdit *, 4> TCalc::numberFields() const
{
    return {Edit1, Edit2, Edit3, Edit4};
}

void TCalc::BitBtn2Click(TObject *)
{
    Edit->Clear();

    estimate::Options options;
    const std::array<TCheckBox *, 15> boxes = checkBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        options.checkBoxes[i] = boxes[i]->Checked;

    const std::array<TEdit *, 4> fields = numberFields();
    std::array<QByteArray, 4> texts; // alive while the estimate reads them
    for (std::size_t i = 0; i < fields.size(); ++i) {
        texts[i] = String(fields[i]->Text).toUtf8();
        options.edits[i] = std::string_view(texts[i].constData(), texts[i].size());
    }

    const TRadioButton *const variants[] = {RadioButton1, RadioButton2, RadioButton3,
                                            RadioButton4, RadioButton5, RadioButton6};
    for (int n = 1; n <= 6; ++n)
        if (variants[n - 1]->Checked)
            options.radioButton = n;

    estimate::estimateCost(options, [this](std::string_view line) {
        Edit->Lines->Add(String::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    });
}

void TCalc::BitBtn1Click(TObject *)
{
    Edit->Clear();
    for (TCheckBox *box : checkBoxes())
        box->Checked = false;
    RadioButton1->Checked = true;
    // The count of goods too, so that nothing typed stays behind.
    for (TEdit *field : numberFields())
        field->Clear();
}

void TCalc::BitBtn3Click(TObject *)
{
    Close();
}
