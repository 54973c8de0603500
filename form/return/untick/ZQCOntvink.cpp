#include "form/return/untick/ZQCOntvink.h"

#include <deque>
#include <initializer_list>
#include <string>

namespace {

// Builds the table from its patterns: most rows come in sets "for each person" (the declarant's
// and the partner's return) and several sets recur on many screens.
class TabelBouwer {
public:
    // Starts the rows of a screen: its first row names it, the rows after it carry it on.
    void Scherm(const char* naam) { m_scherm = naam; }

    // One row; an empty path is absent.
    void Rij(const std::string& gevolgd, const std::string& done, const std::string& conditie) {
        m_rijen.push_back({m_scherm, Bewaar(gevolgd), Bewaar(done), false, Bewaar(conditie)});
        m_scherm = nullptr;
    }

    // Rows watching each path, clearing one flag under one condition.
    void Rijen(std::initializer_list<std::string> gevolgd, const std::string& done,
               const std::string& conditie) {
        for (const std::string& pad : gevolgd)
            Rij(pad, done, conditie);
    }

    // Group G of one person: the income-reduction and exemption warnings of the national
    // insurance exemption clear its done flag while they hold.
    void GroepG(const std::string& p) {
        const std::string pv = p + ".vrijstVerm.vrijstVermPV";
        const std::string vv = pv + ".inkVermindering.WRNBedragVVNietOK()";
        const std::string geen = pv + ".WRNGeenVrijstVerm()";
        Rij(vv, pv + ".bDone", vv);
        Rij(geen, pv + ".bDone", geen);
    }

    // Group M of one person: the maximum income reduction of box 1 clears double taxation while
    // the other-income warning holds.
    void GroepM(const std::string& p) {
        Rij(p + ".box1.MaxInkVerminderingPV()", DubbelBel(p), W(p, "overigeInk"));
    }

    static std::string DubbelBel(const std::string& p) { return p + ".vrijstVerm.dubbelBel.bDone"; }
    // The amount warning of one part of the double-taxation box 1.
    static std::string W(const std::string& p, const char* deel) {
        return p + ".vrijstVerm.dubbelBel.dubbelBelBox1." + deel + ".WRNBedragNietOK()";
    }

    std::vector<_cOntvink> Klaar() && { return std::move(m_rijen); }

private:
    const char* Bewaar(const std::string& s) {
        if (s.empty()) return nullptr;
        m_teksten.push_back(s);
        return m_teksten.back().c_str();
    }

    const char* m_scherm = nullptr;
    std::vector<_cOntvink> m_rijen;
    // The texts of the rows; a deque keeps them in place as it grows.
    static inline std::deque<std::string> m_teksten;
};

const char* const kPersonen[] = {"aangever", "partner"};

// A household tick box of box 1 (reached through the declarant) or a person's own check box.
std::string Vraag(const char* naam) {
    return std::string("aangever.box1.") + naam + ".bGeselecteerd";
}
std::string Check(const std::string& p, const char* naam) {
    return p + ".box1." + naam + ".bGeselecteerd";
}

std::vector<_cOntvink> BouwTabel() {
    TabelBouwer t;
    auto groepG = [&] {
        for (const std::string p : kPersonen)
            t.GroepG(p);
    };
    auto groepM = [&] {
        for (const std::string p : kPersonen)
            t.GroepM(p);
    };
    using T = TabelBouwer;
    // A question ticked after the screen its fields stand on was done: that screen is asked
    // again, so that the new field is filled in. Unticking removes a field and asks nothing.
    auto nieuwVeld = [&](const std::string& vinkje, const std::string& done) {
        t.Rij(vinkje, done, vinkje);
    };

    t.Scherm("AANGEVER");
    t.Rij("HeleJaarFiscalePartner()", T::DubbelBel("aangever"),
          "aangever.vrijstVerm.dubbelBel.inkomenUitBuitenlandVraag");
    const std::string hoofd = "aangever.box1.eigenwoningen.eigenwoning.woningHoofd";
    for (const std::string& done :
         {std::string("aangever.box1.eigenwoningen.bDone"), hoofd + ".bDone"}) {
        for (const char* fout : {".ERROverlapIsAanhorigheid()", ".ERROverlapMetFipa()",
                                 ".ERROverlapNietHeleJaarFipa()"})
            t.Rij("", done, hoofd + fout);
    }
    const std::string verzekerd =
        "partner.vrijstVerm.vrijstVermPV.verplichtVerzekerdAOWANW."
        "ERRVerplichtVerzekerdTotOverlijdenOK()";
    t.Rij(verzekerd, "partner.vrijstVerm.vrijstVermPV.bDone", verzekerd);

    t.Scherm("VBOX11");
    for (const std::string p : kPersonen) {
        const std::string dubbel = T::DubbelBel(p);
        for (const std::string& gevolgd :
             {Vraag("buitenlandVraag"), Check(p, "loonBuitenlandCheck")})
            for (const std::string& done :
                 {p + ".vrijstVerm.bDone", p + ".vrijstVerm.vrijstVermPV.bDone", dubbel})
                t.Rij(gevolgd, done, "");
        t.Rijen({Vraag("binnenlandVraag"), Check(p, "loonCheck"), Vraag("pensioenVraag"),
                 Check(p, "pensioenCheck"), Vraag("afkoopsomLijfrenteVraag"),
                 Check(p, "afkoopsomLijfrenteCheck"), Vraag("buitenlandVraag"),
                 Check(p, "loonBuitenlandCheck")},
                dubbel, T::W(p, "overigeInk"));
        t.Rijen({Vraag("binnenlandVraag"), Check(p, "loonCheck"), Vraag("buitenlandVraag"),
                 Check(p, "loonBuitenlandCheck")},
                dubbel, T::W(p, "sport"));
        t.Rijen(
            {Vraag("binnenlandVraag"), Check(p, "loonCheck"), Vraag("pensioenVraag"),
             Check(p, "pensioenCheck"), Vraag("buitenlandVraag"), Check(p, "loonBuitenlandCheck")},
            dubbel, T::W(p, "loon"));
    }
    groepG();
    // Wage, pension and a bought-out annuity share the screen of the wages.
    for (const std::string p : kPersonen) {
        const std::string loon = p + ".box1.loon.binnenland.bDone";
        for (const auto& [vraag, check] :
             {std::pair{"binnenlandVraag", "loonCheck"},
              {"pensioenVraag", "pensioenCheck"},
              {"afkoopsomLijfrenteVraag", "afkoopsomLijfrenteCheck"}}) {
            nieuwVeld(Vraag(vraag), loon);
            nieuwVeld(Check(p, check), loon);
        }
    }

    t.Scherm("INKWERK");
    groepG();
    groepM();
    for (const std::string p : kPersonen) {
        const std::string binnen = p + ".box1.loon.binnenland.";
        t.Rij(binnen + "loonTegenwoordig.Totaal()", T::DubbelBel(p), T::W(p, "sport"));
        t.Rijen({binnen + "loonTegenwoordig.Totaal()", binnen + "loonVroeger.Loon()"},
                T::DubbelBel(p), T::W(p, "loon"));
    }

    t.Scherm("VRIJFUNC");
    for (const std::string p : kPersonen)
        t.Rij(p + ".box1.InkomstenAanwezig()", p + ".korting.bDone",
              p + ".box1.InkomstenAanwezig()");

    t.Scherm("INKWERKB");
    for (const std::string p : kPersonen) {
        const std::string buiten = p + ".box1.loon.buitenland.";
        for (const std::string& gevolgd :
             {buiten + "loonTegenwoordig.Totaal()", buiten + "loonVroeger.Totaal()"})
            for (const std::string& done :
                 {p + ".vrijstVerm.bDone", p + ".vrijstVerm.vrijstVermPV.bDone", T::DubbelBel(p)})
                t.Rij(gevolgd, done, "");
    }
    groepM();
    for (const std::string p : kPersonen) {
        const std::string buiten = p + ".box1.loon.buitenland.";
        t.Rij(buiten + "loonTegenwoordig.Totaal()", T::DubbelBel(p), T::W(p, "sport"));
        t.Rij(buiten + "Totaal()", T::DubbelBel(p), T::W(p, "loon"));
    }

    const std::string bank = "aangever.box3.bank";
    t.Scherm("VBOX12");
    groepG();
    t.Rijen({Vraag("resultaatArbeidVraag"), Check("aangever", "resultaatArbeidCheck"),
             Check("partner", "resultaatArbeidCheck")},
            bank + ".bDone", bank + ".bVooringevuld");
    for (const std::string p : kPersonen) {
        const std::string dubbel = T::DubbelBel(p);
        t.Rijen({Vraag("resultaatArbeidVraag"), Check(p, "resultaatArbeidCheck"),
                 Vraag("resultaatVermogenVraag"), Check(p, "resultaatVermogenCheck")},
                dubbel, T::W(p, "dividend"));
        t.Rijen({Vraag("resultaatArbeidVraag"), Check(p, "resultaatArbeidCheck")}, dubbel,
                T::W(p, "sport"));
        t.Rijen({Vraag("resultaatArbeidVraag"), Check(p, "resultaatArbeidCheck"),
                 Vraag("resultaatVermogenVraag"), Check(p, "resultaatVermogenCheck"),
                 Vraag("perAlimentVraag"), Check(p, "perAlimentCheck"), Vraag("perUitkeringVraag"),
                 Check(p, "perUitkeringCheck")},
                dubbel, T::W(p, "overigeInk"));
    }

    // Other work brings the question of gambling tax to the amounts to set off.
    nieuwVeld(Vraag("resultaatArbeidVraag"), "aangever.teVerrekenenBedragen.bDone");
    for (const std::string p : kPersonen)
        nieuwVeld(Check(p, "resultaatArbeidCheck"), "aangever.teVerrekenenBedragen.bDone");

    t.Scherm("PERALIMT");
    groepM();

    t.Scherm("PERUITK");
    groepG();
    groepM();

    t.Scherm("BIJVERD");
    groepG();
    groepM();
    for (const std::string p : kPersonen) {
        t.Rij(p + ".box1.resultaatArbeid.Totaal()", T::DubbelBel(p), T::W(p, "dividend"));
        t.Rij(p + ".box1.resultaatArbeid.Totaal()", T::DubbelBel(p), T::W(p, "sport"));
    }
    t.Rij(bank + ".VISInkomstenUitOverigWerk()", bank + ".bDone", bank + ".bVooringevuld");

    t.Scherm("RESVERM");
    groepG();
    groepM();
    for (const std::string p : kPersonen)
        t.Rij(p + ".box1.resultaatVermogen.Totaal()", T::DubbelBel(p), T::W(p, "dividend"));

    t.Scherm("BOX2");
    for (const std::string p : kPersonen)
        t.Rij("aangever.box2.Totaal()", T::DubbelBel(p),
              p + ".vrijstVerm.dubbelBel.dubbelBelBox2.WRNGeenVrijstVerm()");
    t.Rij("aangever.box2.cAanmBelang", bank + ".bDone", bank + ".bVooringevuld");

    for (const char* scherm : {"BOX3", "B3BANK", "B3BELEG", "B3ONRGD", "B3OVERIG", "B3SCHULD"}) {
        t.Scherm(scherm);
        for (const std::string p : kPersonen)
            t.Rij("aangever.box3.TotaalVermogen()", T::DubbelBel(p),
                  p + ".vrijstVerm.dubbelBel.dubbelBelBox3.WRNGeenVrijstVerm()");
        if (std::string(scherm) != "BOX3") continue;
        // Each kind of investment has a part of the investments screen: answered yes after that
        // screen was done, the screen is asked again. (An answer that opens a screen of its own
        // brings that task back not done through the menu.)
        for (const char* vraag : {"belegMetVrijstellingVraag", "andereBeleggingenVraag"})
            nieuwVeld(std::string("aangever.box3.") + vraag + ".VISAntwoordJ()",
                      "aangever.box3.beleg.bDone");
    }

    t.Scherm("VAVT");
    const std::string vt =
        "aangever.teVerrekenenBedragen.teVerrekenenVAT.teVerrekenenVATZQPV.wBedragVT";
    const std::string fipa = "aangever.korting.uitbetalingAHK.verzamelinkomenFiPa.";
    t.Rij(vt, "aangever.korting.bDone", fipa + "WRNBedragVAVTNietGevuld()");
    t.Rij(vt, "aangever.korting.bDone", fipa + "WRNBedragVAVTGevuld()");

    t.Scherm("DUBBEL");
    for (const std::string p : kPersonen)
        t.Rij(p + ".box1.WRNVrijstellingInkomstenbelasting()", p + ".box1.loon.buitenland.bDone",
              p + ".box1.WRNVrijstellingInkomstenbelasting()");

    t.Scherm("TEVERREK");
    const std::string teVerrekenen = ".teVerrekenenBedragen.";
    const std::string dividend =
        "aangever" + teVerrekenen + "teVerrekenenDividendOfKansspelbelasting.bDone";
    for (const char* vraag : {"dividendbelastingVraag", "kansspelbelastingVraag"})
        nieuwVeld("aangever" + teVerrekenen + vraag + ".bGeselecteerd", dividend);
    for (const std::string p : kPersonen)
        nieuwVeld(p + teVerrekenen + "kansspelbelastingCheck.bGeselecteerd", dividend);
    for (const char* soort : {"ZQPV", "ZVW"}) {
        const std::string vraag = std::string("voorlopigeAanslagTeruggaaf") + soort;
        for (const std::string p : kPersonen) {
            const std::string vavt = p + teVerrekenen + "teVerrekenenVAT.bDone";
            nieuwVeld("aangever" + teVerrekenen + vraag + "Vraag.bGeselecteerd", vavt);
            nieuwVeld(p + teVerrekenen + vraag + "Check.bGeselecteerd", vavt);
        }
    }

    return std::move(t).Klaar();
}

}  // namespace

const std::vector<_cOntvink>& OntvinkInkomstenbelasting() {
    static const std::vector<_cOntvink> tabel = BouwTabel();
    return tabel;
}

ZQCOntvink::ZQCOntvink() {
    const std::vector<_cOntvink>& tabel = OntvinkInkomstenbelasting();
    CreateLijst(tabel.data(), static_cast<int>(tabel.size() * sizeof(_cOntvink)));
}

ZQCOntvink::~ZQCOntvink() = default;
