// The grammar of the screen-script language (LALR(1)) with the building steps at the points
// where the tree is built. The steps themselves are ScriptParser's (ScriptParser.cpp).
//
// Where an optional part could equally begin the construct that follows, the optional part is
// taken: the parser shifts. Each such choice is a shift/reduce conflict, counted by %expect:
//   - a square text right after an element, a task or a help block is their condition, not that
//     of a following group;
//   - a number right after a field's reference, after "imulti", after "lijn" or after its sign
//     belongs to that construct, not to a following label;
//   - a "-" right after "lijn" is the line's sign (not its style);
//   - a quoted text right after a message's text is its title, right after "links", "rechts",
//     "plus" or "toggle" it is the button's text (not a new label);
//   - a help number right after a message after a screen's body is the message's, not that of
//     the next screen's header;
//   - a "{" right after a task opens its sub-tasks, not a following group.
// There is no reduce/reduce conflict (bison refuses the grammar when one appears).

%require "3.8"
%language "c++"
%skeleton "lalr1.cc"
%define api.namespace {script}
%define api.parser.class {ScriptGrammar}
%define api.value.type variant
%define api.token.constructor
%define parse.assert
%expect 11

%parse-param {ScriptParser& P}
%lex-param {ScriptParser& P}

%code requires {
#include <string>

#include "engine/script/ScriptParser.h"
#include "platform/api/PlatformTypes.h"

class BaseController;
}

%code {
#include "engine/controllers/BaseController.h"

namespace script {
ScriptGrammar::symbol_type yylex(ScriptParser& P);
}
}

%token END 0
%token <std::string> TK_ANGLE_TEXT 300 TK_SQUARE_TEXT 301 TK_QUOTED_TEXT 302
%token <int> TK_MARKER_DEF 303
%token <std::string> TK_ACC_REF 304
%token <int> TK_NUMBER 305 TK_CHAR_LIT 306 TK_HEX_NUMBER 307 TK_HELP_NUMBER 308
%token <std::string> TK_IDENT 309
%token TK_DOT 310 TK_MINUS 311 TK_MINUS_DOT 312 TK_MINUS_DOT_DOT 313 TK_PLUS 314 TK_SLASH 315
%token TK_STAR 316 TK_INCLUDE 317 TK_FOR 318 TK_TO 319 TK_NEXT 320 TK_ABORT 321
%token KW_CALCULATOR 400 KW_TOELICHTING 401 KW_AFDRUKKEN 402 KW_OK 403 KW_AFSLUITEN 404
%token KW_VERDER 405 KW_VERZENDEN 406 KW_BESTANDEN 407 KW_ANNULEREN 408 KW_SAVE 409
%token KW_CONTEXT 410 KW_ONDERTEKENEN 411 KW_CONTEXTTEKST 412 KW_PRINTHEADER 413
%token KW_PRINTFOOTER 414 KW_FF 415 KW_PAGENUMBER 416 KW_SOKAY 417 KW_SINIT 418 KW_SLEAVE 419
%token KW_SCANCEL 420 KW_SSAVE 421 KW_SINFO 422 KW_CLICK 423 KW_SETFOCUS 424 KW_KILLFOCUS 425
%token KW_ERROR 426 KW_WARNING 427 KW_INFO 428 KW_HELP 429 KW_WIT 430 KW_LPAARS 431
%token KW_PAARS 432 KW_DPAARS 433 KW_YEAR 434 KW_HORIZONTAAL 435 KW_VERTICAAL 436 KW_TITEL 437
%token KW_RUBRIEK 438 KW_RALIGN 439 KW_HOTSPOT 440 KW_BOLD 441 KW_BEDRAG 442 KW_BITMAP 443
%token KW_ITEKST 444 KW_IMULTI 445 KW_IPINCODE 446 KW_IWACHTWOORD 447 KW_ISOFI 448
%token KW_IDATUM 449 KW_IDAGMND 450 KW_IBEDRAG 451 KW_IFACTOR 452 KW_IVERDEELL 453
%token KW_IVERDEELR 454 KW_IAANTAL 455 KW_IPERC 456 KW_ICHECK 457 KW_ASCII 458 KW_ALPHA 459
%token KW_ALNUM 460 KW_DIGIT 461 KW_LOWER 462 KW_UPPER 463 KW_LIJN 464 KW_PIJL 465
%token KW_SEPARATOR 466 KW_POPUP 467 KW_LINKS 468 KW_RECHTS 469 KW_PLUS 470 KW_TOGGLE 471
%token KW_KEUZEGROEP 472 KW_KEUZELIJST 473 KW_PERIODE 474 KW_VERDELING 475 KW_TAAK 476

%type <int> optHelpNumber buttons button printKind pageKind optNumber optMarker labelStyle
%type <int> optFilter optDecimals optSign optOrientation optLineStyle rowButtonKind
%type <int> screenActionKind messageKind
%type <bool> optRalign optBang optBold
%type <colorRef> colour optColour
%type <std::string> optSquare optAngle optAccRef optQuoted optIdent optPageCondition
%type <std::optional<std::string>> optTitle
%type <PageCommand> pageCommand
%type <FieldKind> inputKind
%type <BaseController*> element elementHead label field arrow task taskHeader

%%

script
    : item
    | script item
    ;

item
    : screenSection
    | printSection
    | pageCommand                           { P.PageCommandItem($1); }
    | includeStatement
    | loopStatement
    | scopeStatement
    ;

/* Screen sections */

screenSection
    : { P.ScreenStart(); } header '{' body { P.SetCurrent(P.Panel()); } '}' screenActions
                                            { P.ScreenSectionEnd(); }
    ;

header
    : optHelpNumber optColour buttons optContext optColour optTitle
            { P.HeaderComplete($1, $2, static_cast<unsigned>($3), $5, $6 ? &*$6 : nullptr); }
    ;

buttons
    : button                                { $$ = $1; }
    | buttons button                        { $$ = $1 | $2; }
    ;

button
    : KW_CALCULATOR                         { $$ = 0x1; }
    | KW_TOELICHTING                        { $$ = 0x2; }
    | KW_AFDRUKKEN                          { $$ = 0x8; }
    | KW_OK                                 { $$ = 0x10; }
    | KW_AFSLUITEN                          { $$ = 0x20; }
    | KW_VERDER                             { $$ = 0x40; }
    | KW_VERZENDEN                          { $$ = 0x80; }
    | KW_BESTANDEN                          { $$ = 0x200; }
    | KW_ANNULEREN                          { $$ = 0x800; }
    | KW_SAVE                               { $$ = 0x1000; }
    | KW_CONTEXT                            { $$ = 0x2000; }
    | KW_ONDERTEKENEN                       { $$ = 0x8000; }
    ;

optContext
    : %empty
    | KW_CONTEXTTEKST ':' TK_QUOTED_TEXT    { P.SetPendingScope($3); }
    ;

optTitle
    : %empty                                { $$ = std::nullopt; }
    | TK_QUOTED_TEXT                        { $$ = $1; }
    ;

colour
    : KW_WIT                                { $$ = colorRef{2, 0}; }
    | KW_LPAARS                             { $$ = colorRef{3, 0}; }
    | KW_PAARS                              { $$ = colorRef{4, 0}; }
    | KW_DPAARS                             { $$ = colorRef{5, 0}; }
    | KW_YEAR                               { $$ = colorRef{6, 0}; }
    | TK_HEX_NUMBER                         { $$ = colorRef{7, static_cast<uint32_t>($1)}; }
    ;

optColour
    : %empty                                { $$ = colorRef{}; }
    | colour                                { $$ = $1; }
    ;

screenActions
    : %empty
    | screenActions screenAction
    ;

screenAction
    : screenActionKind TK_NUMBER            { P.ScreenAction($1, $2, nullptr); }
    | screenActionKind TK_ANGLE_TEXT        { P.ScreenAction($1, 0, &$2); }
    | KW_SINFO TK_ANGLE_TEXT                { P.ScreenAction(6, 0, &$2); }
    | message
    ;

screenActionKind
    : KW_SOKAY                              { $$ = 2; }
    | KW_SINIT                              { $$ = 3; }
    | KW_SLEAVE                             { $$ = 4; }
    | KW_SCANCEL                            { $$ = 5; }
    | KW_SSAVE                              { $$ = 1; }
    ;

/* Print sections and page commands */

printSection
    : printKind { P.PrintSectionStart($1 != 0); } printScope '{' body { P.SetCurrent(P.Panel()); } '}'
                                            { P.SectionEnd(); }
    ;

printKind
    : KW_PRINTHEADER                        { $$ = 0; }
    | KW_PRINTFOOTER                        { $$ = 1; }
    ;

printScope
    : %empty                                { P.SetRootScope(""); }
    | TK_ANGLE_TEXT                         { P.SetRootScope($1); }
    ;

pageCommand
    : '@' '(' pageKind optPageCondition ')' { $$ = PageCommand{$3, $4}; }
    ;

pageKind
    : KW_FF                                 { $$ = KW_FF; }
    | KW_PAGENUMBER                         { $$ = KW_PAGENUMBER; }
    ;

optPageCondition
    : %empty                                { $$ = std::string(); }
    | ',' TK_SQUARE_TEXT                    { $$ = $2; }
    ;

/* Statements */

includeStatement
    : TK_INCLUDE optSquare optAngle TK_IDENT  { P.Include($2, $3, $4); }
    ;

loopStatement
    : TK_FOR TK_IDENT { P.LoopStart($2); } '=' TK_NUMBER TK_TO TK_NUMBER
                                            { P.LoopHeader($5, $7); }
    | TK_NEXT                               { P.LoopNext(); }
    ;

scopeStatement
    : TK_ANGLE_TEXT                         { P.ScopeStatement($1); }
    ;

/* Bodies */

body
    : bodyItem
    | body bodyItem
    ;

bodyItem
    : elementHead optTailHelp optHelpBlock elementActions  { P.SetCurrent($1); }
    | container
    | position
    | pageCommand                           { P.PageCommandBody($1); }
    | loopStatement
    ;

elementHead
    : element optSquare                     { $$ = P.ElementTailStart($1, $2); }
    ;

optTailHelp
    : %empty
    | TK_HELP_NUMBER                        { P.CurrentHelpTopic($1); }
    ;

optHelpBlock
    : %empty
    | helpBlock                             { P.GiveInstructionTo(P.Current()); }
    ;

helpBlock
    : KW_HELP optIdent TK_NUMBER optHelpNumber optSquare
                                            { if (!P.HelpBlock($2, $3, $4, $5)) YYABORT; }
    ;

optContainerHelp
    : %empty
    | helpBlock
    ;

elementActions
    : %empty
    | elementActions elementAction
    ;

elementAction
    : KW_CLICK TK_NUMBER                    { P.CreateAction(7, $2); }
    | KW_CLICK TK_ANGLE_TEXT                { P.CreateAction(7, nullptr, $2.c_str()); }
    | KW_SETFOCUS TK_NUMBER                 { P.CreateAction(9, $2); }
    | KW_KILLFOCUS TK_NUMBER                { P.CreateAction(8, $2); }
    | KW_SSAVE TK_ANGLE_TEXT                { P.CreateAction(1, nullptr, $2.c_str()); }
    | message
    ;

message
    : messageKind { P.MessageStart($1); } messageConditions TK_QUOTED_TEXT { P.MessageText($4); }
      optMessageTitle optMessageHelp        { P.MessageEnd(); }
    ;

messageKind
    : KW_ERROR                              { $$ = KW_ERROR; }
    | KW_WARNING                            { $$ = KW_WARNING; }
    | KW_INFO                               { $$ = KW_INFO; }
    ;

messageConditions
    : %empty
    | messageConditions TK_SQUARE_TEXT      { P.MessageCondition($2); }
    ;

optMessageTitle
    : %empty
    | TK_QUOTED_TEXT                        { P.MessageTitle($1); }
    ;

optMessageHelp
    : %empty
    | TK_HELP_NUMBER                        { P.MessageHelp($1); }
    ;

/* Positions */

position
    : '(' rowPart optColumn ')'
    | '(' ',' TK_NUMBER ')'                 { P.PositionColumn($3); }
    ;

rowPart
    : TK_NUMBER                             { P.PositionRow($1); }
    | optNumber TK_PLUS optNumber optColour { P.NewRowPosition($1, $4); }
    ;

optColumn
    : %empty
    | ',' TK_NUMBER                         { P.PositionColumn($2); }
    ;

optPosition
    : %empty
    | position
    ;

/* Elements */

element
    : label                                 { $$ = $1; }
    | KW_BITMAP TK_QUOTED_TEXT              { $$ = P.Bitmap($2); }
    | field                                 { $$ = $1; }
    | KW_LIJN optSign optNumber optOrientation optLineStyle
                                            { $$ = P.Line($2, $3, $4, $5); }
    | arrow                                 { $$ = $1; }
    | KW_SEPARATOR                          { $$ = P.Separator(); }
    | KW_POPUP optAccRef optAngle optMarker TK_QUOTED_TEXT optAngle optIdent
            {
                bool refused = false;
                $$ = P.PopupButton($2, $3, $5, $6, $7, &refused);
                if (refused) YYABORT;
            }
    | rowButtonKind optQuoted optAngle optIdent
            {
                bool refused = false;
                $$ = P.RowButton($1, $2, $3, $4, &refused);
                if (refused) YYABORT;
            }
    ;

label
    : labelStyle <BaseController*>{ $$ = P.LabelStart($1); }
      optRalign optNumber optMarker TK_QUOTED_TEXT { P.LabelText($3, $4, $5, $6); }
      optAccRef { P.CurrentAccLabel($8); } hotspots
                                            { $$ = P.EndElement($2); }
    ;

labelStyle
    : %empty                                { $$ = 2; }
    | KW_TITEL                              { $$ = 3; }
    | KW_RUBRIEK                            { $$ = 1; }
    ;

optRalign
    : %empty                                { $$ = false; }
    | KW_RALIGN                             { $$ = true; }
    ;

hotspots
    : %empty
    | hotspots KW_HOTSPOT optNumber TK_QUOTED_TEXT  { P.Hotspot($4, $3); }
    ;

field
    : KW_BEDRAG <BaseController*>{ $$ = P.FieldStart(FieldKind{KW_BEDRAG, 0, false, ""}); }
      fieldAttributes                       { $$ = P.EndElement($2); }
    | inputKind <BaseController*>{ $$ = P.FieldStart($1); }
      fieldAttributes                       { $$ = P.EndElement($2); }
    ;

inputKind
    : KW_ITEKST                             { $$ = FieldKind{KW_ITEKST, 0, false, ""}; }
    | KW_IMULTI optNumber                   { $$ = FieldKind{KW_IMULTI, $2, false, ""}; }
    | KW_IPINCODE                           { $$ = FieldKind{KW_IPINCODE, 0, false, ""}; }
    | KW_IWACHTWOORD                        { $$ = FieldKind{KW_IWACHTWOORD, 0, false, ""}; }
    | KW_ISOFI                              { $$ = FieldKind{KW_ISOFI, 0, false, ""}; }
    | KW_IDATUM                             { $$ = FieldKind{KW_IDATUM, 0, false, ""}; }
    | KW_IDAGMND                            { $$ = FieldKind{KW_IDAGMND, 0, false, ""}; }
    | KW_IBEDRAG                            { $$ = FieldKind{KW_IBEDRAG, 0, false, ""}; }
    | KW_IBEDRAG TK_MINUS                   { $$ = FieldKind{KW_IBEDRAG, 0, true, ""}; }
    | KW_IFACTOR                            { $$ = FieldKind{KW_IFACTOR, 0, false, ""}; }
    | KW_IFACTOR TK_MINUS                   { $$ = FieldKind{KW_IFACTOR, 0, true, ""}; }
    | KW_IVERDEELL                          { $$ = FieldKind{KW_IVERDEELL, 0, false, ""}; }
    | KW_IVERDEELR                          { $$ = FieldKind{KW_IVERDEELR, 0, false, ""}; }
    | KW_IAANTAL                            { $$ = FieldKind{KW_IAANTAL, 0, false, ""}; }
    | KW_IPERC                              { $$ = FieldKind{KW_IPERC, 0, false, ""}; }
    | KW_ICHECK optBold optMarker TK_QUOTED_TEXT  { $$ = FieldKind{KW_ICHECK, 0, $2, $4}; }
    ;

optBold
    : %empty                                { $$ = false; }
    | KW_BOLD                               { $$ = true; }
    ;

fieldAttributes
    : optAccRef { P.CurrentAccLabel($1); } optNumber optFilter optSquare
            { P.FieldEnabled($3, $4, $5); }
      TK_ANGLE_TEXT { P.FieldData($7); } optNumber optDecimals
            { P.FieldLengthDecimals($9, $10); }
    ;

optFilter
    : %empty                                { $$ = 0; }
    | KW_ASCII                              { $$ = 1; }
    | KW_ALPHA                              { $$ = 2; }
    | KW_ALNUM                              { $$ = 3; }
    | KW_DIGIT                              { $$ = 4; }
    | KW_LOWER                              { $$ = 5; }
    | KW_UPPER                              { $$ = 6; }
    ;

optDecimals
    : %empty                                { $$ = 0; }
    | ':' TK_NUMBER                         { $$ = $2; }
    ;

optSign
    : %empty                                { $$ = 0; }
    | TK_MINUS                              { $$ = 1; }
    | TK_PLUS                               { $$ = 2; }
    | TK_SLASH                              { $$ = 3; }
    | TK_STAR                               { $$ = 4; }
    ;

optOrientation
    : %empty                                { $$ = -1; }
    | KW_HORIZONTAAL                        { $$ = 0; }
    | KW_VERTICAAL                          { $$ = 1; }
    ;

optLineStyle
    : %empty                                { $$ = 0; }
    | TK_DOT                                { $$ = 1; }
    | TK_MINUS                              { $$ = 2; }
    | TK_MINUS_DOT                          { $$ = 3; }
    | TK_MINUS_DOT_DOT                      { $$ = 4; }
    ;

arrow
    : KW_PIJL <BaseController*>{ $$ = P.ArrowStart(); } position optOrientation
                                            { $$ = P.ArrowEnd($2, $4); }
    ;

rowButtonKind
    : KW_LINKS                              { $$ = 0x8002; }
    | KW_RECHTS                             { $$ = 0x8003; }
    | KW_PLUS                               { $$ = 0x8001; }
    | KW_TOGGLE                             { $$ = 0x8005; }
    ;

/* Containers */

container
    : optSquare <BaseController*>{ $$ = P.GroupStart($1); } '{' body '}'
                                            { P.GroupEnd(); P.GiveInstructionTo($2); }
    | KW_KEUZEGROEP optAccRef <BaseController*>{ $$ = P.ChoiceGroupStart($2); }
      TK_ANGLE_TEXT { P.CurrentDataRef($4); } optSquare { P.CurrentVisibilityRef($6); }
      optTailHelp optContainerHelp elementActions '{' choiceItems '}'
                                            { P.ContainerEnd($3); }
    | KW_KEUZELIJST <BaseController*>{ $$ = P.ListStart(); } optAccRef { P.CurrentAccLabel($3); }
      optNumber TK_ANGLE_TEXT { P.ListBoundsData($5, $6); } optSquare { P.CurrentVisibilityRef($8); }
      optTailHelp optContainerHelp elementActions '{' listItems '}'
                                            { P.ContainerEnd($2); }
    | KW_PERIODE '{' <BaseController*>{ $$ = P.PeriodStart(); } bodyItem { P.PeriodNext($3); }
      bodyItem '}' elementActions           { P.ContainerEnd($3); }
    | KW_VERDELING TK_ANGLE_TEXT <BaseController*>{ $$ = P.BalanceStart($2); }
      optSquare { P.CurrentVisibilityRef($4); } elementActions '{' body '}'
                                            { P.ContainerEnd($3); }
    | task                                  { P.GiveInstructionTo($1); }
    ;

choiceItems
    : choiceItem
    | choiceItems choiceItem
    ;

choiceItem
    : optPosition TK_CHAR_LIT TK_QUOTED_TEXT { P.Choice(static_cast<char>($2), $3); } optNumber
                                            { P.ChoiceEnd($5); }
    | dynamicSet
    ;

listItems
    : listItem
    | listItems listItem
    ;

listItem
    : optPosition TK_CHAR_LIT TK_QUOTED_TEXT { P.ListItem(static_cast<char>($2), $3); }
    | dynamicSet
    ;

dynamicSet
    : TK_ANGLE_TEXT { P.DynamicInit($1); } TK_ANGLE_TEXT { P.DynamicNext($3); }
    ;

/* Tasks */

task
    : taskHeader elementActions optSubTasks { P.TaskEnd($1); $$ = $1; }
    ;

taskHeader
    : optBang KW_TAAK optNumber optSquare TK_IDENT optAngle TK_QUOTED_TEXT optAngle optSquare
            {
                $$ = P.TaskHeader($1, $3, $4, $5, $6, $7, $8, $9);
                if (!$$) YYABORT;
            }
    ;

optBang
    : %empty                                { $$ = false; }
    | '!'                                   { $$ = true; }
    ;

optSubTasks
    : %empty
    | '{' optDoneRef subTasks '}'
    | '{' TK_ANGLE_TEXT '}'                 { P.TaskDoneRef($2); }
    ;

optDoneRef
    : %empty
    | TK_ANGLE_TEXT                         { P.TaskDoneRef($1); }
    ;

subTasks
    : subTask
    | subTasks subTask
    ;

subTask
    : task                                  { P.MarkSubTask($1); }
    | loopStatement
    ;

/* Optional parts */

optHelpNumber
    : %empty                                { $$ = 0; }
    | TK_HELP_NUMBER                        { $$ = $1; }
    ;

optNumber
    : %empty                                { $$ = 0; }
    | TK_NUMBER                             { $$ = $1; }
    ;

optMarker
    : %empty                                { $$ = 0; }
    | TK_MARKER_DEF                         { $$ = $1; }
    ;

optSquare
    : %empty                                { $$ = std::string(); }
    | TK_SQUARE_TEXT                        { $$ = $1; }
    ;

optAngle
    : %empty                                { $$ = std::string(); }
    | TK_ANGLE_TEXT                         { $$ = $1; }
    ;

optQuoted
    : %empty                                { $$ = std::string(); }
    | TK_QUOTED_TEXT                        { $$ = $1; }
    ;

optAccRef
    : %empty                                { $$ = std::string(); }
    | TK_ACC_REF                            { $$ = $1; }
    ;

optIdent
    : %empty                                { $$ = std::string(); }
    | TK_IDENT                              { $$ = $1; }
    ;

%%

namespace script {

// Syntax errors are silent: the parse ends and reports failure.
void ScriptGrammar::error(const std::string&) {}

ScriptGrammar::symbol_type yylex(ScriptParser& P) {
    ScriptTokenValue value = P.NextToken();
    using token = ScriptGrammar::token;
    switch (value.token) {
    case token::TK_ANGLE_TEXT:
    case token::TK_SQUARE_TEXT:
    case token::TK_QUOTED_TEXT:
    case token::TK_ACC_REF:
    case token::TK_IDENT:
        return ScriptGrammar::symbol_type(value.token, std::move(value.text));
    case token::TK_MARKER_DEF:
    case token::TK_NUMBER:
    case token::TK_CHAR_LIT:
    case token::TK_HEX_NUMBER:
    case token::TK_HELP_NUMBER:
        return ScriptGrammar::symbol_type(value.token, static_cast<int>(value.number));
    case '<':
    case '>':
        // Tokens of their own that no production accepts: a syntax error.
        return ScriptGrammar::symbol_type(token::YYUNDEF);
    default:
        return ScriptGrammar::symbol_type(value.token);
    }
}

}  // namespace script
