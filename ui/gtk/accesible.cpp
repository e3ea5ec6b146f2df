// Screen-reader access. Each container's drawing area tells assistive
// technology about the components drawn in it, and a drawn list, tree, grid,
// map or chart about its parts. Nothing here runs until an AT asks: the
// objects are made in the drawing area's get_n_children/ref_child.
#include <gtk/gtk-a11y.h>

#include <algorithm>
#include <map>
#include <vector>

#include "peers.h"

namespace ui::gtkpeers {

namespace {

// Builds ATK objects for a screen reader over each container's GtkFixed drawing area, so that
// components painted into it, and the parts a component reports, appear as accessibles beside the
// real widgets. The area's accessible (FijoAcc) builds its child list from the container's model.
// Each drawn component gets one Dibujado, kept in EstadoFijo::propios for the area's life, and it
// makes part Dibujados only when the AT asks. Both kinds reach the model through the
// "tasmira-peer" data on the widget, and they read as defunct once it is cleared. After events,
// AccessiblesUpToDate compares the new lists with the old ones and signals the changes.
struct Dibujado;
struct EstadoFijo {
    // Only FijoAlDia writes this, so get_n_children and ref_child answer from the last update and
    // not from the live model.
    std::vector<AtkObject*> hijos;       // as last told to the AT
    // Holds the owning reference to each Dibujado, released in FijoFinalizar; an entry is never
    // erased, so a component hidden and shown again keeps the same object.
    std::map<Control*, AtkObject*> propios;  // accessibles of the drawn components, kept while the area lives
    // The name last set on each widget's accessible, so atk_object_set_name runs only when the
    // model's name changes.
    std::map<GtkWidget*, std::string> nombres;  // names given to the real widgets' accessibles
    // False until the first count; until then FijoAlDia emits no children-changed signals, since
    // the AT has seen no list.
    bool contado = false;
};

// ---- the drawing area and its accessible --------------------------------------------
struct FijoAcc {
    GtkContainerAccessible parent;
    // Allocated in the instance init and deleted in FijoFinalizar.
    EstadoFijo* st;
};
struct FijoAccClass {
    GtkContainerAccessibleClass parent;
};

struct Fijo {
    // A GtkFixed subclass that exists only so FijoType can give its instances FijoAcc accessibles
    // and the panel role.
    GtkFixed parent;
};
struct FijoClass {
    GtkFixedClass parent;
};

// ---- a drawn component, or one part of it (item >= 0) -------------------------------
struct EstadoDibujado {
    // Null slots are parts not yet asked for; the vector's size is the part count reported to the
    // AT.
    std::vector<AtkObject*> partes;  // made on demand, index = part
    // Names of the parts as last counted; PartesAlDia compares them to decide whether the parts
    // were replaced.
    std::vector<std::string> nombresPartes;
    bool partesContadas = false;
    // Keeps the string that DibNombre returns alive, and stays empty until the AT first reads the
    // name, which FijoAlDia uses as "never read".
    std::string nombre;
};
struct Dibujado {
    AtkObject parent;
    GtkWidget* fijo;  // weak: null once the drawing area is gone
    Control* ctl;
    // -1 for the component itself, otherwise the index into AccessibleItemsOf for the part this
    // object stands for.
    int item;
    EstadoDibujado* st;
};
struct DibujadoClass {
    AtkObjectClass parent;
};

// Filled by FijoAcc's instance init and emptied by its finalize, so AccessiblesUpToDate only
// visits areas an AT has caused to exist.
std::vector<FijoAcc*> vivos;  // drawing-area accessibles that exist

GType FijoAccType();
GType DibujadoType();

// Null both for a null widget and once DrawingAreaGone has cleared the data, which is what makes
// every accessible here go defunct.
ContainerPeer* PeerDe(GtkWidget* w) { return w ? static_cast<ContainerPeer*>(g_object_get_data(G_OBJECT(w), "tasmira-peer")) : nullptr; }

// Sums Left/Top up the parent chain, stopping before `within`. For example, a control at Left 5
// inside a panel at Left 10 inside the box gives x = 15.
Point Offset(const Control* k, const Container* within) {
    Point p{0, 0};
    for (const Control* c = k; c && c != within; c = c->Parent()) p.x += c->Left, p.y += c->Top;
    return p;
}

// The order of the tests matters: lists, trees, grids and rich views keep their role even with
// click handlers. Image and PaintBox prefer the parts role, then button. Any other clickable
// control, a Label included, reads as a button.
AtkRole RolDe(Control& c, bool conPartes) {
    const bool clic = c.onClick || c.onMouseUp || c.onMouseDown;
    if (dynamic_cast<ListBox*>(&c)) return ATK_ROLE_LIST;
    if (dynamic_cast<TreeView*>(&c)) return ATK_ROLE_TREE;
    if (dynamic_cast<StringGrid*>(&c)) return ATK_ROLE_TABLE;
    if (dynamic_cast<RichView*>(&c)) return ATK_ROLE_DOCUMENT_TEXT;
    if (dynamic_cast<Image*>(&c)) return conPartes ? ATK_ROLE_IMAGE_MAP : clic ? ATK_ROLE_PUSH_BUTTON : ATK_ROLE_IMAGE;
    if (dynamic_cast<PaintBox*>(&c)) return conPartes ? ATK_ROLE_CHART : clic ? ATK_ROLE_PUSH_BUTTON : ATK_ROLE_CANVAS;
    if (dynamic_cast<Shape*>(&c) || dynamic_cast<BevelBox*>(&c)) return ATK_ROLE_FILLER;
    if (clic) return ATK_ROLE_PUSH_BUTTON;
    if (dynamic_cast<Label*>(&c)) return ATK_ROLE_LABEL;
    return conPartes ? ATK_ROLE_LIST : ATK_ROLE_UNKNOWN;
}

AtkRole RolDe(AccessibleRole r) {
    switch (r) {
        case AccessibleRole::Button: return ATK_ROLE_PUSH_BUTTON;
        case AccessibleRole::Label: return ATK_ROLE_LABEL;
        case AccessibleRole::ListItem: return ATK_ROLE_LIST_ITEM;
        case AccessibleRole::TreeItem: return ATK_ROLE_TREE_ITEM;
        case AccessibleRole::TableCell: return ATK_ROLE_TABLE_CELL;
        case AccessibleRole::ColumnHeader: return ATK_ROLE_COLUMN_HEADER;
        case AccessibleRole::Region: return ATK_ROLE_LINK;
        case AccessibleRole::Bar: return ATK_ROLE_LEVEL_BAR;
    }
    return ATK_ROLE_UNKNOWN;
}

// A plain cast with no type check; callers only pass instances of DibujadoType.
Dibujado* AsDib(gpointer p) { return reinterpret_cast<Dibujado*>(p); }

// The component behind a drawn accessible, while its drawing area lives.
Control* Vivo(Dibujado* d) { return d->fijo && PeerDe(d->fijo) ? d->ctl : nullptr; }

// Returns the only reference, which the caller stores (propios or partes) and later releases. The
// weak pointer sets d->fijo to null when the widget is finalized.
AtkObject* NuevoDibujado(GtkWidget* fijo, Control* ctl, int item, AtkObject* padre) {
    auto* d = AsDib(g_object_new(DibujadoType(), nullptr));
    d->fijo = fijo;
    g_object_add_weak_pointer(G_OBJECT(fijo), reinterpret_cast<gpointer*>(&d->fijo));
    d->ctl = ctl;
    d->item = item;
    atk_object_initialize(ATK_OBJECT(d), nullptr);
    atk_object_set_parent(ATK_OBJECT(d), padre);
    return ATK_OBJECT(d);
}

// ---- parts of a drawn component ------------------------------------------------------
std::optional<AccessibleItem> Parte(Dibujado* d) {
    Control* c = Vivo(d);
    if (!c) return std::nullopt;
    const auto v = AccessibleItemsOf(*c);
    if (d->item < 0 || d->item >= static_cast<int>(v.size())) return std::nullopt;
    return v[static_cast<std::size_t>(d->item)];
}

// Goes from the last index down, so each remove signal carries an index that is still valid for
// the parts left. A null ctl makes Vivo fail, so an AT still holding a part sees it as defunct.
void SoltarPartes(Dibujado* d, bool avisar) {
    auto& partes = d->st->partes;
    for (std::size_t i = partes.size(); i-- > 0;) {
        if (!partes[i]) continue;
        if (avisar) g_signal_emit_by_name(d, "children-changed::remove", static_cast<guint>(i), partes[i]);
        AsDib(partes[i])->ctl = nullptr;  // defunct
        g_object_unref(partes[i]);
    }
    partes.clear();
}

// Parts read again after an event: when they changed, the AT hears that the old
// ones went and the new ones came.
void PartesAlDia(Dibujado* d) {
    Control* c = Vivo(d);
    if (!c || !d->st->partesContadas) return;
    std::vector<std::string> nombres;
    for (auto& it : AccessibleItemsOf(*c)) nombres.push_back(it.name);
    if (nombres == d->st->nombresPartes) return;
    SoltarPartes(d, true);
    d->st->nombresPartes = std::move(nombres);
    d->st->partes.assign(d->st->nombresPartes.size(), nullptr);
    for (std::size_t i = 0; i < d->st->partes.size(); ++i) {
        d->st->partes[i] = NuevoDibujado(d->fijo, c, static_cast<int>(i), ATK_OBJECT(d));
        g_signal_emit_by_name(d, "children-changed::add", static_cast<guint>(i), d->st->partes[i]);
    }
}

// ---- AtkObject of a drawn component --------------------------------------------------
const gchar* DibNombre(AtkObject* o) {
    Dibujado* d = AsDib(o);
    Control* c = Vivo(d);
    if (!c) return "";
    // An out-of-range part keeps the name it last had rather than going blank.
    if (d->item < 0) d->st->nombre = AccessibleNameOf(*c);
    else if (auto p = Parte(d)) d->st->nombre = p->name;
    return d->st->nombre.c_str();
}

// Only parts have a description, their value. The static buffer is shared by all instances, so the
// returned pointer holds only until the next call.
const gchar* DibDescripcion(AtkObject* o) {
    Dibujado* d = AsDib(o);
    if (d->item < 0 || !Vivo(d)) return "";
    static std::string valor;
    auto p = Parte(d);
    valor = p ? p->value : std::string();
    return valor.c_str();
}

// Parts have no children. The first call fixes the count and leaves the slots empty; afterwards
// only PartesAlDia changes it.
gint DibNumHijos(AtkObject* o) {
    Dibujado* d = AsDib(o);
    Control* c = Vivo(d);
    if (!c || d->item >= 0) return 0;
    if (!d->st->partesContadas) {
        d->st->partesContadas = true;
        for (auto& it : AccessibleItemsOf(*c)) d->st->nombresPartes.push_back(it.name);
        d->st->partes.assign(d->st->nombresPartes.size(), nullptr);
    }
    return static_cast<gint>(d->st->partes.size());
}

AtkObject* DibHijo(AtkObject* o, gint i) {
    Dibujado* d = AsDib(o);
    // Calling DibNumHijos first makes sure the parts were counted before indexing partes.
    if (i < 0 || i >= DibNumHijos(o)) return nullptr;
    AtkObject*& p = d->st->partes[static_cast<std::size_t>(i)];
    // Made on first request; ref_child hands the caller its own reference and keeps the stored
    // one.
    if (!p) p = NuevoDibujado(d->fijo, d->ctl, i, o);
    return ATK_OBJECT(g_object_ref(p));
}

gint DibIndice(AtkObject* o) {
    Dibujado* d = AsDib(o);
    if (d->item >= 0) return d->item;
    // A component finds itself in the parent's current list, dropping each reference at once; a
    // component hidden since the last update gives -1.
    AtkObject* padre = atk_object_get_parent(o);
    const gint n = padre ? atk_object_get_n_accessible_children(padre) : 0;
    for (gint i = 0; i < n; ++i) {
        AtkObject* k = atk_object_ref_accessible_child(padre, i);
        g_object_unref(k);
        if (k == o) return i;
    }
    return -1;
}

AtkRole DibRol(AtkObject* o) {
    Dibujado* d = AsDib(o);
    Control* c = Vivo(d);
    if (!c) return ATK_ROLE_UNKNOWN;
    if (d->item >= 0) {
        auto p = Parte(d);
        return p ? RolDe(p->role) : ATK_ROLE_UNKNOWN;
    }
    // A component reports parts when it has an onAccessibleItems handler, and that picks the parts
    // role in RolDe.
    return RolDe(*c, c->onAccessibleItems != nullptr);
}

AtkStateSet* DibEstados(AtkObject* o) {
    // Starts from AtkObject's own state set, then adds to it.
    AtkStateSet* s = ATK_OBJECT_CLASS(g_type_class_peek_parent(g_type_class_peek(DibujadoType())))->ref_state_set(o);
    Dibujado* d = AsDib(o);
    Control* c = Vivo(d);
    if (!c) {
        atk_state_set_add_state(s, ATK_STATE_DEFUNCT);
        return s;
    }
    // VISIBLE follows the component, but a part is SHOWING only when its rectangle has width and
    // height, so parts scrolled away or empty read as off-screen.
    const bool dentro = d->item < 0 ? c->Showing() : c->Showing() && [&] {
        auto p = Parte(d);
        return p && p->rect.width() > 0 && p->rect.height() > 0;
    }();
    if (c->Showing()) atk_state_set_add_state(s, ATK_STATE_VISIBLE);
    if (dentro) atk_state_set_add_state(s, ATK_STATE_SHOWING);
    if (c->Enabled) {
        atk_state_set_add_state(s, ATK_STATE_ENABLED);
        atk_state_set_add_state(s, ATK_STATE_SENSITIVE);
    }
    const AtkRole r = DibRol(o);
    // Parts are always focusable and selectable, so an AT can move onto and activate any one of
    // them; only the component itself can be FOCUSED.
    if (d->item >= 0 || r == ATK_ROLE_PUSH_BUTTON || Focusable(*c)) atk_state_set_add_state(s, ATK_STATE_FOCUSABLE);
    if (d->item < 0 && c->owner && c->owner->Focused() == c) atk_state_set_add_state(s, ATK_STATE_FOCUSED);
    if (d->item >= 0) {
        atk_state_set_add_state(s, ATK_STATE_SELECTABLE);
        if (auto p = Parte(d); p && p->selected) atk_state_set_add_state(s, ATK_STATE_SELECTED);
    }
    return s;
}

// ---- AtkComponent: where it is on the screen -----------------------------------------
bool Rectangulo(Dibujado* d, Rect& r) {
    Control* c = Vivo(d);
    ContainerPeer* cp = c ? PeerDe(d->fijo) : nullptr;
    if (!cp) return false;
    const Point o = Offset(c, cp->box);
    if (d->item < 0) {
        r = Rect::Bounds(o.x, o.y, c->Width, c->Height);
    } else {
        auto p = Parte(d);
        if (!p) return false;
        r = {o.x + p->rect.left, o.y + p->rect.top, o.x + p->rect.right, o.y + p->rect.bottom};
    }
    return true;
}

// Every output stays -1 when the area has no GdkWindow or the object is defunct. Example: area
// origin (100,200), toplevel origin (90,150), r.left 10 gives x = 110 on screen, or 20 with
// ATK_XY_WINDOW.
void Extension(AtkComponent* comp, gint* x, gint* y, gint* w, gint* h, AtkCoordType tipo) {
    *x = *y = *w = *h = -1;
    Dibujado* d = AsDib(comp);
    Rect r;
    GdkWindow* gw = d->fijo ? gtk_widget_get_window(d->fijo) : nullptr;
    if (!gw || !Rectangulo(d, r)) return;
    int ox = 0, oy = 0;
    gdk_window_get_origin(gw, &ox, &oy);
    if (tipo == ATK_XY_WINDOW) {
        int tx = 0, ty = 0;
        gdk_window_get_origin(gdk_window_get_toplevel(gw), &tx, &ty);
        ox -= tx, oy -= ty;
    } else if (tipo == ATK_XY_PARENT) {
        if (AtkObject* padre = atk_object_get_parent(ATK_OBJECT(d)); padre && ATK_IS_COMPONENT(padre)) {
            gint px = 0, py = 0, pw = 0, ph = 0;
            atk_component_get_extents(ATK_COMPONENT(padre), &px, &py, &pw, &ph, ATK_XY_SCREEN);
            ox -= px, oy -= py;
        }
    }
    *x = ox + r.left, *y = oy + r.top, *w = r.width(), *h = r.height();
}

// A screen reader moving the focus moves the form's own keyboard focus, so
// Enter and the arrows then act where the reader is.
gboolean TomarFoco(AtkComponent* o) {
    Dibujado* d = AsDib(o);
    Control* c = Vivo(d);
    // Parts and unfocusable components refuse, and the result says whether the focus actually
    // landed after the sync.
    if (!c || d->item >= 0 || !c->owner || !Focusable(*c)) return FALSE;
    c->owner->SetFocus(c);
    c->owner->app.Sync();
    return c->owner->Focused() == c;
}

void IniciarComponente(gpointer g, gpointer) {
    auto* i = static_cast<AtkComponentIface*>(g);
    i->get_extents = Extension;
    i->grab_focus = TomarFoco;
}

// ---- AtkAction: "click" does what a mouse click in its middle does -------------------
// Run from the main loop, not inside the AT's call: a click may open a modal form.
gboolean ClicDiferido(gpointer p) {
    Dibujado* d = AsDib(p);
    Control* c = Vivo(d);
    ContainerPeer* cp = c ? PeerDe(d->fijo) : nullptr;
    if (!cp || !c->Showing() || !c->Enabled) return G_SOURCE_REMOVE;
    Point en{c->Width / 2, c->Height / 2};
    if (d->item >= 0) {
        auto pt = RevealAccessibleItem(*c, d->item);
        if (!pt) return G_SOURCE_REMOVE;
        en = *pt;
        cp->be->AfterEvent();  // the rows scrolled: shown before the click
    }
    const Point o = Offset(c, cp->box);
    const double x = o.x + en.x, y = o.y + en.y;
    GdkWindow* gw = gtk_widget_get_window(d->fijo);
    GdkEventMotion m{};
    m.type = GDK_MOTION_NOTIFY;
    m.window = gw;
    m.x = x, m.y = y;
    OnMotion(d->fijo, &m, cp);
    GdkEventButton b{};
    b.type = GDK_BUTTON_PRESS;
    b.window = gw;
    b.button = 1;
    b.x = x, b.y = y;
    if (!d->fijo || PeerDe(d->fijo) != cp) return G_SOURCE_REMOVE;
    OnPress(d->fijo, &b, cp);
    b.type = GDK_BUTTON_RELEASE;
    b.state = GDK_BUTTON1_MASK;
    if (!d->fijo || PeerDe(d->fijo) != cp) return G_SOURCE_REMOVE;
    OnRelease(d->fijo, &b, cp);
    return G_SOURCE_REMOVE;
}

gboolean Accion(AtkAction* a, gint i) {
    Dibujado* d = AsDib(a);
    if (i != 0 || !Vivo(d)) return FALSE;
    // The reference keeps the object alive until the idle callback runs, and g_object_unref drops
    // it afterwards.
    g_idle_add_full(G_PRIORITY_DEFAULT, ClicDiferido, g_object_ref(a), g_object_unref);
    return TRUE;
}
gint NumAcciones(AtkAction* a) { return Vivo(AsDib(a)) ? 1 : 0; }
const gchar* NombreAccion(AtkAction*, gint i) { return i == 0 ? "click" : nullptr; }

void IniciarAccion(gpointer g, gpointer) {
    auto* i = static_cast<AtkActionIface*>(g);
    i->do_action = Accion;
    i->get_n_actions = NumAcciones;
    i->get_name = NombreAccion;
}

void DibFinalizar(GObject* o) {
    Dibujado* d = AsDib(o);
    // Parts are dropped without signals, since the object they would be sent from is going away.
    SoltarPartes(d, false);
    // When the widget went first, GObject already cleared d->fijo, so there is no weak pointer
    // left to remove.
    if (d->fijo) g_object_remove_weak_pointer(G_OBJECT(d->fijo), reinterpret_cast<gpointer*>(&d->fijo));
    delete d->st;
    G_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(o)))->finalize(o);
}

// Registered once, on first use; the class init installs the AtkObject methods and the instance
// init gives each object its EstadoDibujado.
GType DibujadoType() {
    static GType t = 0;
    if (t) return t;
    const GTypeInfo info{sizeof(DibujadoClass), nullptr, nullptr,
                         +[](gpointer k, gpointer) {
                             auto* ac = ATK_OBJECT_CLASS(k);
                             ac->get_name = DibNombre;
                             ac->get_description = DibDescripcion;
                             ac->get_n_children = DibNumHijos;
                             ac->ref_child = DibHijo;
                             ac->get_index_in_parent = DibIndice;
                             ac->get_role = DibRol;
                             ac->ref_state_set = DibEstados;
                             G_OBJECT_CLASS(k)->finalize = DibFinalizar;
                         },
                         nullptr, nullptr, sizeof(Dibujado), 0,
                         +[](GTypeInstance* o, gpointer) { AsDib(o)->st = new EstadoDibujado; }, nullptr};
    t = g_type_register_static(ATK_TYPE_OBJECT, "TasmiraDibujado", &info, GTypeFlags(0));
    const GInterfaceInfo comp{IniciarComponente, nullptr, nullptr};
    const GInterfaceInfo acc{IniciarAccion, nullptr, nullptr};
    g_type_add_interface_static(t, ATK_TYPE_COMPONENT, &comp);
    g_type_add_interface_static(t, ATK_TYPE_ACTION, &acc);
    return t;
}

// ---- the drawing area's accessible: its widgets and its drawn components --------------
FijoAcc* AsFijo(gpointer p) { return reinterpret_cast<FijoAcc*>(p); }

// Follows the container's child order and skips invisible children. A child with its own widget is
// shown through that widget's GTK accessible, re-parented under this area. A drawn child gets its
// Dibujado, made once. Containers are renamed only when they have an AccessibleName or a Caption,
// so an unnamed one keeps the name GTK gives it.
std::vector<AtkObject*> HijosAhora(FijoAcc* fa) {
    std::vector<AtkObject*> v;
    GtkWidget* w = gtk_accessible_get_widget(GTK_ACCESSIBLE(fa));
    ContainerPeer* cp = PeerDe(w);
    if (!cp) return v;
    for (Control* k : cp->box->Children()) {
        if (!k->Visible) continue;
        if (auto* p = static_cast<Peer*>(k->peer); p && p->w && p != cp) {
            AtkObject* a = gtk_widget_get_accessible(p->w);
            // Real widgets read by caption: named from the model, once per change.
            std::string& dado = fa->st->nombres[p->w];
            const std::string nombre = AccessibleNameOf(*k);
            if (dado != nombre && (!k->IsContainer() || !k->AccessibleName.empty() || !k->Caption.empty())) {
                atk_object_set_name(a, nombre.c_str());
                dado = nombre;
            }
            if (atk_object_get_parent(a) != ATK_OBJECT(fa)) atk_object_set_parent(a, ATK_OBJECT(fa));
            v.push_back(a);
        } else if (k->Drawn()) {
            AtkObject*& a = fa->st->propios[k];
            if (!a) a = NuevoDibujado(w, k, -1, ATK_OBJECT(fa));
            v.push_back(a);
        }
    }
    return v;
}

// A changed list is told as a whole: every old child removed, from the last down, then every new
// one added, not a difference. Without avisar the list is stored silently, as on the AT's first
// count.
void FijoAlDia(FijoAcc* fa, bool avisar) {
    auto ahora = HijosAhora(fa);
    auto& antes = fa->st->hijos;
    if (avisar && fa->st->contado && ahora != antes) {
        for (std::size_t i = antes.size(); i-- > 0;)
            g_signal_emit_by_name(fa, "children-changed::remove", static_cast<guint>(i), antes[i]);
        for (std::size_t i = 0; i < ahora.size(); ++i)
            g_signal_emit_by_name(fa, "children-changed::add", static_cast<guint>(i), ahora[i]);
    }
    antes = std::move(ahora);
    fa->st->contado = true;
    if (!avisar) return;
    for (auto& [k, a] : fa->st->propios) {
        Dibujado* d = AsDib(a);
        PartesAlDia(d);
        // A name already read that changed (a caption in another language) is told once.
        if (d->st->nombre.empty() || !k->Showing()) continue;
        if (std::string n = AccessibleNameOf(*k); n != d->st->nombre) {
            d->st->nombre = std::move(n);
            g_object_notify(G_OBJECT(a), "accessible-name");
        }
    }
}

// Only the first call reads the model; later ones return the list from the last FijoAlDia.
gint FijoNumHijos(AtkObject* o) {
    FijoAcc* fa = AsFijo(o);
    if (!fa->st->contado) FijoAlDia(fa, false);
    return static_cast<gint>(fa->st->hijos.size());
}

AtkObject* FijoHijo(AtkObject* o, gint i) {
    FijoAcc* fa = AsFijo(o);
    if (i < 0 || i >= FijoNumHijos(o)) return nullptr;
    // ref_child hands out a new reference; hijos keeps its own.
    return ATK_OBJECT(g_object_ref(fa->st->hijos[static_cast<std::size_t>(i)]));
}

void FijoFinalizar(GObject* o) {
    FijoAcc* fa = AsFijo(o);
    // Removing the area from vivos first keeps AccessiblesUpToDate from reaching a freed object.
    std::erase(vivos, fa);
    for (auto& [k, a] : fa->st->propios) g_object_unref(a);
    delete fa->st;
    G_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(o)))->finalize(o);
}

GType FijoAccType() {
    static GType t = 0;
    if (t) return t;
    const GTypeInfo info{sizeof(FijoAccClass), nullptr, nullptr,
                         +[](gpointer k, gpointer) {
                             // Only the children methods are replaced; name, role and states come
                             // from GtkContainerAccessible.
                             ATK_OBJECT_CLASS(k)->get_n_children = FijoNumHijos;
                             // Widgets put into the area are told about with the drawn ones, after the update.
                             GTK_CONTAINER_ACCESSIBLE_CLASS(k)->add_gtk = +[](GtkContainer*, GtkWidget*, gpointer) { return 1; };
                             GTK_CONTAINER_ACCESSIBLE_CLASS(k)->remove_gtk = +[](GtkContainer*, GtkWidget*, gpointer) { return 1; };
                             ATK_OBJECT_CLASS(k)->ref_child = FijoHijo;
                             G_OBJECT_CLASS(k)->finalize = FijoFinalizar;
                         },
                         nullptr, nullptr, sizeof(FijoAcc), 0,
                         +[](GTypeInstance* o, gpointer) {
                             AsFijo(o)->st = new EstadoFijo;
                             vivos.push_back(AsFijo(o));
                         },
                         nullptr};
    // Registered once, on first use; the instance init allocates the state and enters the object
    // in vivos.
    t = g_type_register_static(GTK_TYPE_CONTAINER_ACCESSIBLE, "TasmiraFijoAccesible", &info, GTypeFlags(0));
    return t;
}

GType FijoType() {
    static GType t = 0;
    if (t) return t;
    const GTypeInfo info{sizeof(FijoClass), nullptr, nullptr,
                         +[](gpointer k, gpointer) {
                             // Set on the class, so every TasmiraFijo's accessible is a FijoAcc,
                             // made by GTK when the AT first asks for it.
                             gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(k), FijoAccType());
                             gtk_widget_class_set_accessible_role(GTK_WIDGET_CLASS(k), ATK_ROLE_PANEL);
                         },
                         nullptr, nullptr, sizeof(Fijo), 0, nullptr, nullptr};
    t = g_type_register_static(GTK_TYPE_FIXED, "TasmiraFijo", &info, GTypeFlags(0));
    return t;
}

}  // namespace

GtkWidget* NewDrawingArea(ContainerPeer* cp) {
    GtkWidget* w = GTK_WIDGET(g_object_new(FijoType(), nullptr));
    // The key that PeerDe reads; the peer is stored, not owned.
    g_object_set_data(G_OBJECT(w), "tasmira-peer", cp);
    return w;
}

// Clears only the link to the model: the widget may live on, but everything built on it from then
// on reads as defunct.
void DrawingAreaGone(GtkWidget* w) { g_object_set_data(G_OBJECT(w), "tasmira-peer", nullptr); }

void AccessiblesUpToDate(Form& f) {
    // With no accessibles ever made, no AT has asked, and the update costs nothing.
    if (vivos.empty()) return;
    // Walks a copy, since the signals sent may let an area's accessible be finalized, and that
    // removes it from vivos.
    for (FijoAcc* fa : std::vector<FijoAcc*>(vivos)) {
        ContainerPeer* cp = PeerDe(gtk_accessible_get_widget(GTK_ACCESSIBLE(fa)));
        if (cp && cp->box->owner == &f) FijoAlDia(fa, true);
    }
}

}  // namespace ui::gtkpeers
