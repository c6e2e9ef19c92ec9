#include "shell/windows.h"

#include "decoder/decoder_window.h"
#include "decoder/error_window.h"
#include "decoder/result_window.h"
#include "encoder/encoder_window.h"
#include "shell/author_dialog.h"
#include "shell/code_setup_window.h"
#include "shell/help_window.h"
#include "shell/info_entry_window.h"
#include "shell/m_picker.h"
#include "shell/main_window.h"
#include "shell/min_function_table.h"
#include "shell/t_picker.h"

Windows::Windows()
{
    form1 = std::make_unique<TForm1>(*this);
    form2 = std::make_unique<TForm2>(*this);
    form3 = std::make_unique<TForm3>(*this);
    form4 = std::make_unique<TForm4>(*this);
    form5 = std::make_unique<TForm5>(*this);
    form6 = std::make_unique<TForm6>(*this);
    form7 = std::make_unique<TForm7>(*this);
    form8 = std::make_unique<TForm8>(*this);
    form9 = std::make_unique<TForm9>(*this);
    form10 = std::make_unique<TForm10>(*this);
    form11 = std::make_unique<TForm11>(*this);
    form12 = std::make_unique<TForm12>(*this);
    form8a = std::make_unique<TForm8a>(*this);
    form9a = std::make_unique<TForm9a>(*this);
}

// The windows go in the reverse order of their creation; none of them is shown
// any more by then.
Windows::~Windows()
{
    form9a.reset();
    form8a.reset();
    form12.reset();
    form11.reset();
    form10.reset();
    form9.reset();
    form8.reset();
    form7.reset();
    form6.reset();
    form5.reset();
    form4.reset();
    form3.reset();
    form2.reset();
    form1.reset();
}
