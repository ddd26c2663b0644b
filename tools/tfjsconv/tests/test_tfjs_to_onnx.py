"""Converter tests on tiny synthetic TensorFlow.js graphs: each converted graph runs through OpenCV's
ONNX importer and is compared with a NumPy reference of the TensorFlow semantics (NHWC, SAME
padding with the extra pixel at the end, half-pixel bilinear resize, channel padding, ...)."""
import base64
import os
import sys
import unittest

import cv2
import numpy as np
import onnx

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from tfjs_to_onnx import ConversionError, convert, from_dict  # noqa: E402


def b64(text):
    return base64.b64encode(text.encode()).decode()


class TinyGraph:
    """Builds a tfjs graph-model document with its weights in one shard."""

    def __init__(self):
        self.nodes, self.specs, self.data = [], [], b""

    def weight(self, name, array, store_float16=False):
        array = np.asarray(array)
        spec = {"name": name, "shape": list(array.shape),
                "dtype": "int32" if array.dtype.kind == "i" else "float32"}
        if store_float16:
            spec["quantization"] = {"dtype": "float16", "original_dtype": "float32"}
            self.data += array.astype(np.float16).tobytes()
        else:
            self.data += array.astype(np.int32 if array.dtype.kind == "i" else np.float32).tobytes()
        self.specs.append(spec)
        self.nodes.append({"name": name, "op": "Const", "attr": {}})
        return name

    def node(self, name, op, inputs, **attr):
        self.nodes.append({"name": name, "op": op, "input": inputs, "attr": attr})
        return name

    def doc(self):
        return {"format": "graph-model", "modelTopology": {"node": self.nodes},
                "weightsManifest": [{"paths": ["w.bin"], "weights": self.specs}]}

    def model(self):
        return from_dict(self.doc(), lambda _: self.data)


def ints(*v):
    return {"list": {"i": [str(i) for i in v]}}


def conv_attrs(stride, padding, fused=None):
    a = {"strides": ints(1, stride, stride, 1), "padding": {"s": b64(padding)},
         "data_format": {"s": b64("NHWC")}, "dilations": ints(1, 1, 1, 1)}
    if fused:
        a["fused_ops"] = {"list": {"s": [b64(f) for f in fused]}}
    return a


# --- NumPy reference of the TensorFlow ops ------------------------------------------------------


def same_pads(size, k, s):
    out = -(-size // s)
    total = max((out - 1) * s + k - size, 0)
    return total // 2, total - total // 2


def ref_conv(x, w, stride, padding, depthwise=False):
    kh, kw = w.shape[:2]
    ph = same_pads(x.shape[1], kh, stride) if padding == "SAME" else (0, 0)
    pw = same_pads(x.shape[2], kw, stride) if padding == "SAME" else (0, 0)
    xp = np.pad(x, ((0, 0), ph, pw, (0, 0)))
    oh = (xp.shape[1] - kh) // stride + 1
    ow = (xp.shape[2] - kw) // stride + 1
    cout = w.shape[2] * w.shape[3] if depthwise else w.shape[3]
    y = np.zeros((1, oh, ow, cout), np.float64)
    for i in range(oh):
        for j in range(ow):
            patch = xp[0, i * stride:i * stride + kh, j * stride:j * stride + kw, :]
            if depthwise:
                y[0, i, j] = np.einsum("hwc,hwcm->cm", patch, w).reshape(-1)
            else:
                y[0, i, j] = np.einsum("hwc,hwco->o", patch, w)
    return y


def ref_maxpool_same(x, k, s):
    ph, pw = same_pads(x.shape[1], k, s), same_pads(x.shape[2], k, s)
    xp = np.pad(x, ((0, 0), ph, pw, (0, 0)), constant_values=-np.inf)
    oh, ow = (xp.shape[1] - k) // s + 1, (xp.shape[2] - k) // s + 1
    return np.array([[[xp[0, i * s:i * s + k, j * s:j * s + k].max(axis=(0, 1))
                       for j in range(ow)] for i in range(oh)]])


def ref_resize_half_pixel(x, h, w):
    def axis(n_in, n_out):
        src = (np.arange(n_out) + 0.5) * n_in / n_out - 0.5
        lo = np.floor(src)
        frac = src - lo
        return np.clip(lo, 0, n_in - 1).astype(int), np.clip(lo + 1, 0, n_in - 1).astype(int), frac

    y0, y1, fy = axis(x.shape[1], h)
    x0, x1, fx = axis(x.shape[2], w)
    top = x[:, y0][:, :, x0] * (1 - fx)[None, None, :, None] + x[:, y0][:, :, x1] * fx[None, None, :, None]
    bot = x[:, y1][:, :, x0] * (1 - fx)[None, None, :, None] + x[:, y1][:, :, x1] * fx[None, None, :, None]
    return top * (1 - fy)[None, :, None, None] + bot * fy[None, :, None, None]


def run_cv(model, inputs, names):
    net = cv2.dnn.readNetFromONNX(model.SerializeToString())
    for name, x in inputs.items():
        net.setInput(np.ascontiguousarray(x.transpose(0, 3, 1, 2), np.float32), name)
    outs = net.forward(names)
    return [o.transpose(0, 2, 3, 1) if o.ndim == 4 else o for o in outs]


class ConverterTest(unittest.TestCase):
    def setUp(self):
        self.rng = np.random.default_rng(3)

    def rand(self, *shape):
        return self.rng.uniform(-1, 1, shape).astype(np.float32)

    def test_convolutions_pool_pad_resize_match_tensorflow(self):
        g = TinyGraph()
        x = self.rand(1, 9, 7, 3)
        w1, b1 = self.rand(3, 3, 3, 4), self.rand(4)
        dw, db = self.rand(3, 3, 4, 1), self.rand(4)
        pw, pb, alpha = self.rand(1, 1, 4, 4), self.rand(4), self.rand(4)
        g.weight("w1", w1, store_float16=True)
        g.weight("b1", b1)
        g.weight("dw", dw)
        g.weight("db", db)
        g.weight("pw", pw)
        g.weight("pb", pb)
        g.weight("alpha", alpha)
        g.weight("pads", np.array([[0, 0], [0, 0], [0, 0], [0, 2]], np.int32))
        g.weight("size", np.array([8, 5], np.int32))
        g.weight("scale", self.rand(6))
        g.node("x", "Placeholder", [])
        g.node("c1", "_FusedConv2D", ["x", "w1", "b1"], **conv_attrs(2, "SAME", ["BiasAdd", "Relu6"]))
        g.node("d1", "FusedDepthwiseConv2dNative", ["c1", "dw", "db"],
               **conv_attrs(1, "SAME", ["BiasAdd", "Relu"]))
        g.node("p1", "_FusedConv2D", ["d1", "pw", "pb", "alpha"], **conv_attrs(1, "VALID", ["BiasAdd", "Prelu"]))
        g.node("add", "AddV2", ["p1", "c1"])
        g.node("pad", "Pad", ["add", "pads"])
        g.node("pool", "MaxPool", ["pad"], ksize=ints(1, 2, 2, 1), strides=ints(1, 2, 2, 1),
               padding={"s": b64("SAME")})
        g.node("up", "ResizeBilinear", ["pool", "size"], half_pixel_centers={"b": True},
               align_corners={"b": False})
        g.node("mul", "Mul", ["up", "scale"])
        g.node("sig", "Sigmoid", ["mul"])
        strict = convert(g.model(), {"x": [1, 9, 7, 3]}, ["sig", "c1"], ["out", "first"], strict=True)
        onnx.checker.check_model(strict)
        fused = convert(g.model(), {"x": [1, 9, 7, 3]}, ["sig", "c1"], ["out", "first"])
        self.assertIn("Clip", [n.op_type for n in fused.graph.node])

        w1h = w1.astype(np.float16).astype(np.float64)
        c1 = np.clip(ref_conv(x, w1h, 2, "SAME") + b1, 0, 6)
        d1 = np.maximum(ref_conv(c1, dw, 1, "SAME", depthwise=True) + db, 0)
        p1 = ref_conv(d1, pw, 1, "VALID") + pb
        p1 = np.where(p1 > 0, p1, alpha * p1)
        pad = np.pad(p1 + c1, ((0, 0), (0, 0), (0, 0), (0, 2)))
        up = ref_resize_half_pixel(ref_maxpool_same(pad, 2, 2), 8, 5)
        expected = 1 / (1 + np.exp(-up * g_scale(g)))

        for m in (strict, fused):
            out, first = run_cv(m, {"x": x}, ["out", "first"])
            self.assertEqual(first.shape, (1, 5, 4, 4))  # 9 x 7 at stride 2, SAME
            np.testing.assert_allclose(first, c1, atol=1e-5)
            self.assertEqual(out.shape, (1, 8, 5, 6))
            np.testing.assert_allclose(out, expected, atol=1e-5)

    def test_concat_and_reshape_keep_tensorflow_order(self):
        g = TinyGraph()
        a, b = self.rand(1, 2, 3, 2), self.rand(1, 2, 3, 3)
        g.weight("axis", np.array(-1, np.int32))
        g.weight("shape", np.array([1, -1, 5], np.int32))
        g.weight("shape4", np.array([1, 3, 2, 5], np.int32))
        g.node("a", "Placeholder", [])
        g.node("b", "Placeholder", [])
        g.node("cat", "ConcatV2", ["a", "b", "axis"])
        g.node("flat", "Reshape", ["cat", "shape"])
        g.node("back", "Reshape", ["cat", "shape4"])
        m = convert(g.model(), {"a": [1, 2, 3, 2], "b": [1, 2, 3, 3]}, ["flat", "back"])
        flat, back = run_cv(m, {"a": a, "b": b}, ["flat", "back"])
        cat = np.concatenate([a, b], axis=3)
        np.testing.assert_allclose(flat.reshape(1, -1, 5), cat.reshape(1, -1, 5), atol=1e-6)
        np.testing.assert_allclose(back, cat.reshape(1, 3, 2, 5), atol=1e-6)
        dims = [d.dim_value for d in m.graph.output[1].type.tensor_type.shape.dim]
        self.assertEqual(dims, [1, 5, 3, 2])  # 4-D outputs are NCHW

    def test_faults_are_reported(self):
        g = TinyGraph()
        g.node("x", "Placeholder", [])
        g.node("bad", "Cumsum", ["x"])
        with self.assertRaisesRegex(ConversionError, "unsupported op Cumsum"):
            convert(g.model(), {"x": [1, 2, 2, 1]}, ["bad"])

        short = TinyGraph()
        short.weight("w", np.zeros(4, np.float32))
        short.specs[0]["shape"] = [8]
        with self.assertRaisesRegex(ConversionError, "past the end"):
            short.model()

        g = TinyGraph()
        g.weight("size", np.array([3, 3], np.int32))
        g.node("x", "Placeholder", [])
        g.node("up", "ResizeBilinear", ["x", "size"], half_pixel_centers={"b": True})
        with self.assertRaisesRegex(ConversionError, "whole sizes"):
            convert(g.model(), {"x": [1, 2, 2, 1]}, ["up"], resize_scale=0.5)


def g_scale(graph):
    """The 'scale' weight of the first test graph as it went into the shard."""
    offset = 0
    for spec in graph.specs:
        count = int(np.prod(spec["shape"])) if spec["shape"] else 1
        size = count * (2 if "quantization" in spec else 4)
        if spec["name"] == "scale":
            return np.frombuffer(graph.data, np.float32, count, offset)
        offset += size
    raise KeyError("scale")


if __name__ == "__main__":
    unittest.main()
