/*
 * Composes a mix's picture from a gradient and up to three covers. Setters store a value and call
 * `_cambiar`, which asks for a redraw. `dibujar` then collects the covers at the current pixel
 * size, taking finished ones at once and requesting the others, and builds a key under which the
 * composed picture is shared. `_componer` paints whatever `_fotos` holds at that moment, so each
 * arriving cover leads to another redraw under a new key.
 */
#include "abanico_mix.h"

#include "foto_redondeada.h"
#include "pintura.h"
#include "resplandor.h"

#include <QPainter>
#include <QQmlEngine>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

AbanicoMix::AbanicoMix(QQuickItem *padre) : ImagenDibujada(padre)
{
}

void AbanicoMix::_cambiar()
{
    Q_EMIT changed();
    redibujar();
}

QVariantList AbanicoMix::colores() const
{
    QVariantList l;
    for (const QColor &c : _colores)
        l << c;
    return l;
}

void AbanicoMix::setColores(const QVariantList &c)
{
    QList<QColor> nuevos;
    // Entries may be colours or text such as "#ff8800". Comparing after the conversion means the
    // same colours written in another form cause no redraw.
    for (const QVariant &v : c)
        nuevos << (v.canConvert<QColor>() ? v.value<QColor>() : QColor(v.toString()));
    if (nuevos == _colores)
        return;
    _colores = nuevos;
    _cambiar();
}

void AbanicoMix::setPortadas(const QStringList &p)
{
    if (p == _portadas)
        return;
    _portadas = p;
    // Forgetting the images and their size makes the next `dibujar` ask again, even when the new
    // list has as many covers as the old one.
    _fotos.clear();
    _tamanoFotos = {};
    _cambiar();
}

void AbanicoMix::setRadio(double r)
{
    if (r != _radio) {
        _radio = r;
        _cambiar();
    }
}

void AbanicoMix::setTinte(const QColor &c)
{
    if (c != _tinte) {
        _tinte = c;
        _cambiar();
    }
}

void AbanicoMix::setSuperficie(const QColor &c)
{
    if (c != _superficie) {
        _superficie = c;
        _cambiar();
    }
}

void AbanicoMix::setFuenteIconos(const QString &f)
{
    if (f != _fuenteIconos) {
        _fuenteIconos = f;
        _cambiar();
    }
}

ImagenDibujada::Dibujo AbanicoMix::dibujar(double escala)
{
    const int n = int(std::min<qsizetype>(3, _portadas.size()));
    // Covers are requested in device pixels: 78 units at a scale of 1.5 make 117.
    const int lado = int(std::lround(kLadoPortada * escala));
    const QSize tamanoFotos(lado, lado);
    const QVector4D radios(float(kRadioPortada * escala), float(kRadioPortada * escala),
        float(kRadioPortada * escala), float(kRadioPortada * escala));
    if (tamanoFotos != _tamanoFotos || _fotos.size() != n) {
        // New covers or a new pixel ratio: ask for each (most are made already).
        _tamanoFotos = tamanoFotos;
        _fotos = QList<QImage>(n);
        _recibidas = 0;
        // Numbers this round of requests. Callbacks carry the number, so an answer for earlier
        // covers or an earlier size cannot land in the new list.
        const int turno = ++_turno;
        for (int i = 0; i < n; ++i) {
            const QUrl url(_portadas.at(i));
            if (const std::optional<QImage> lista = FotoRedondeada::hecha(url, tamanoFotos, radios)) {
                _fotos[i] = *lista;
                ++_recibidas;
                continue;
            }
            FotoRedondeada::pedir(
                qmlEngine(this), url, tamanoFotos, radios, this, [this, i, turno](const QImage &f) {
                    if (turno != _turno)
                        return;
                    _fotos[i] = f;
                    // A failed cover counts as received as well; its null image leaves the
                    // placeholder in place.
                    ++_recibidas;
                    Q_EMIT recibidasChanged();
                    redibujar();
                });
        }
        Q_EMIT recibidasChanged();
    }
    // The key holds each cover's `cacheKey`, or "-" while it is null, so a picture composed with a
    // placeholder is not reused once that cover is there.
    QString clave = u"mix|"_s + QString::number(width() * escala) + u'x' + QString::number(height() * escala)
        + u'|' + QString::number(_radio);
    for (const QColor &c : _colores)
        clave += u'|' + c.name(QColor::HexArgb);
    for (int i = 0; i < n; ++i)
        clave += u'|' + (_fotos.at(i).isNull() ? u"-"_s : QString::number(_fotos.at(i).cacheKey()));
    Dibujo d;
    d.imagen = compartida(clave, [&] { return _componer(escala); });
    // The image has a margin of `kBorde` pixels on each side, so it starts that much outside the
    // item, converted to item units.
    const double b = bl::pintura::kBorde / escala;
    d.rect = QRectF(-b, -b, d.imagen.width() / escala, d.imagen.height() / escala);
    return d;
}

QImage AbanicoMix::_componer(double escala) const
{
    // The 0.01 absorbs floating-point noise: 100 * 1.1 comes out slightly above 110 and would
    // otherwise round up to 111.
    const QSize tamano(int(std::ceil(width() * escala - 0.01)), int(std::ceil(height() * escala - 0.01)));
    if (tamano.isEmpty())
        return {};
    const float r = float(_radio * escala);
    bl::pintura::Degradado fondo;
    // No colours gives the theme's pair, and a single one fills both ends. From three on, the
    // second sits in the middle and the last closes the gradient; those between are not used.
    fondo.inicio = _colores.value(0, QColor(bl::tema::secundario));
    fondo.fin = _colores.isEmpty() ? QColor(bl::tema::fondo) : _colores.last();
    if (_colores.size() > 2) {
        fondo.medio = _colores.at(1);
        fondo.posicionMedio = 0.5;
    }
    fondo.direccion = QPointF(tamano.width(), tamano.height());
    // Square corners first: the whole picture is clipped at the end.
    QImage img = bl::pintura::rellenoRedondeado(tamano, QVector4D(0, 0, 0, 0), fondo);

    const double lado = kLadoPortada * escala;
    const int iLado = int(std::lround(lado));
    const QVector4D radios(float(kRadioPortada * escala), float(kRadioPortada * escala),
        float(kRadioPortada * escala), float(kRadioPortada * escala));
    // The shadow of each cover, as the cover views' glow draws it.
    const double glow = 8;
    // The glow is added to the corner for `anchoDe` and taken off again for the drawing, so the
    // shadow's own corner is the cover's radius, 6 units.
    const double esquina = kRadioPortada + glow;
    const double ancho = Resplandor::anchoDe(glow, 0, esquina) * escala;
    const QImage sombra =
        bl::pintura::resplandor({iLado, iLado}, (esquina - glow) * escala, ancho, QColor(0, 0, 0, 0x80));
    const int fueraSombra = bl::pintura::alcanceResplandor(ancho) + bl::pintura::kBorde;

    bl::pintura::Degradado relleno;
    // A fully transparent tint means no tint was given, so the theme's neutral one replaces it.
    QColor t = _tinte.alpha() > 0 ? _tinte : QColor(bl::tema::tinteSinColor);
    t.setAlphaF(0.55f);
    relleno.inicio = t;
    relleno.fin = _superficie;
    relleno.direccion = QPointF(lado, lado);

    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(bl::pintura::kBorde, bl::pintura::kBorde);
    const int n = int(_fotos.size());
    // The first cover on top: drawn last.
    for (int i = n - 1; i >= 0; --i) {
        // Before turning, cover 0 reaches 8 units past the right edge and 6 past the bottom; cover
        // 1 stays 18 and 8 inside, cover 2 44 and 22.
        const double x = (width() - kLadoPortada - (26.0 * i - 8)) * escala;
        const double y = (height() - kLadoPortada - (14.0 * i - 6)) * escala;
        p.save();
        // Moving to the centre, turning and moving back rotates each cover about its own middle.
        // The angles are about 12.6, 4.6 and -3.4 degrees for covers 0, 1 and 2.
        p.translate(x + lado / 2, y + lado / 2);
        p.rotate((0.22 - 0.14 * i) * 180 / std::numbers::pi);
        p.translate(-lado / 2, -lado / 2);
        p.drawImage(QPointF(-fueraSombra, -fueraSombra), sombra);
        const QImage &foto = _fotos.at(i);
        if (!foto.isNull()) {
            p.drawImage(QPointF(-bl::pintura::kBorde, -bl::pintura::kBorde), foto);
        } else {
            p.drawImage(QPointF(-bl::pintura::kBorde, -bl::pintura::kBorde),
                bl::pintura::rellenoRedondeado({iLado, iLado}, radios, relleno));
            if (!_fuenteIconos.isEmpty()) {
                QFont f(_fuenteIconos);
                // The icon takes 42 % of the cover, rounded to 33 units before scaling, so 66
                // pixels at a scale of 2. The lower bound of 1 is there because Qt rejects a pixel
                // size of zero.
                f.setPixelSize(std::max(1, int(std::lround(std::round(kLadoPortada * 0.42) * escala))));
                p.setFont(f);
                p.setPen(QColor(255, 255, 255, 138));
                p.drawText(QRectF(0, 0, lado, lado), Qt::AlignCenter, u"music_note"_s);
            }
        }
        p.restore();
    }
    // The painter has to finish before the loop below writes to the pixels directly.
    p.end();

    // The rounded corners over everything; nothing past the edges.
    const QSizeF t2(tamano);
    const QVector4D esquinas(r, r, r, r);
    for (int yy = 0; yy < img.height(); ++yy) {
        auto *fila = reinterpret_cast<QRgb *>(img.scanLine(yy));
        for (int xx = 0; xx < img.width(); ++xx) {
            // Coverage is taken at the pixel's centre, in coordinates without the margin. It is 1
            // well inside and falls towards 0 across the rounded edge.
            const float k = bl::pintura::cobertura(
                {xx - bl::pintura::kBorde + 0.5, yy - bl::pintura::kBorde + 0.5}, t2, esquinas);
            if (k >= 1.0f)
                continue;
            const QRgb c = fila[xx];
            auto por = [k](int v) { return std::clamp(int(std::lround(float(v) * k)), 0, 255); };
            // All four channels shrink by the same factor, as premultiplied pixels need: at 0.5 a
            // value of 200 becomes 100.
            fila[xx] = qRgba(por(qRed(c)), por(qGreen(c)), por(qBlue(c)), por(qAlpha(c)));
        }
    }
    return img;
}
