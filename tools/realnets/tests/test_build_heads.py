"""The real networks' builder: an input map folded into a model's first convolution gives what the
map and the model give, the arc tangent built from plain operators, and what the three networks
are made of (only what their outputs read, only operators the engine's fast core takes, the pose
network's input read by nothing but the two folded convolutions' zero points)."""
import os
import sys
import tempfile
import unittest

import cv2
import numpy as np
import onnx
from onnx import helper, numpy_helper

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import build_heads  # noqa: E402

# What the engine's core lowers (inference/engine/src/CorePlan.cpp).
CORE_OPERATORS = {"Conv", "ConvTranspose", "MaxPool", "AveragePool", "GlobalAveragePool", "Add", "Sub", "Mul",
                  "Div", "Expand", "Relu", "Clip", "Sigmoid", "Abs", "Sqrt", "Identity", "PRelu", "Softmax", "Pad",
                  "Resize", "Concat", "Reshape", "Flatten", "Transpose"}


def run(model, x):
    path = os.path.join(tempfile.mkdtemp(), "m.onnx")
    onnx.save(model, path)
    net = cv2.dnn.readNetFromONNX(path)
    net.setInput(x)
    return net.forward()


class FoldedInputMap(unittest.TestCase):
    def test_the_first_convolution_takes_the_map_and_the_models_own_normalisation(self):
        rng = np.random.default_rng(3)
        # A model that normalises its input itself (x - 10) * 0.5 - 1, then a strided convolution
        # whose zero padding falls on the bottom and right edges, as the converted models do.
        inits = [numpy_helper.from_array(np.float32([10, 20, 30]).reshape(1, 3, 1, 1), "k1"),
                 numpy_helper.from_array(np.float32([0.5]), "k2"),
                 numpy_helper.from_array(np.float32([1]), "k3"),
                 numpy_helper.from_array(rng.normal(0, 1, (4, 3, 3, 3)).astype(np.float32), "w"),
                 numpy_helper.from_array(rng.normal(0, 1, 4).astype(np.float32), "b")]
        nodes = [helper.make_node("Sub", ["in", "k1"], ["a"], "a"), helper.make_node("Mul", ["a", "k2"], ["m"], "m"),
                 helper.make_node("Sub", ["m", "k3"], ["s"], "s"),
                 helper.make_node("Conv", ["s", "w", "b"], ["out"], "out", kernel_shape=[3, 3], strides=[2, 2],
                                  pads=[0, 0, 1, 1])]
        model = helper.make_model(helper.make_graph(
            nodes, "tiny", [helper.make_tensor_value_info("in", onnx.TensorProto.FLOAT, [1, 3, 8, 8])],
            [helper.make_tensor_value_info("out", onnx.TensorProto.FLOAT, [1, 4, 4, 4])], initializer=inits),
            opset_imports=[helper.make_opsetid("", 13)])
        path = os.path.join(tempfile.mkdtemp(), "tiny.onnx")
        onnx.save(model, path)
        scale, shift = np.float32([2.0, 3.0, 4.0]), np.float32([5.0, -6.0, 7.0])

        def network(fold):
            g = build_heads.Graph("folded" if fold else "mapped")
            if fold:
                out = g.embed(path, "t/", "x", input_affine=(scale, shift))
            else:
                mapped = g.add(g.mul("x", g.const(scale.reshape(1, 3, 1, 1))), g.const(shift.reshape(1, 3, 1, 1)))
                out = g.embed(path, "t/", mapped)
            g.op("Identity", [out["out"]], "y")
            return g.model([("x", [1, 3, 8, 8])], [("y", [1, 4, 4, 4])])

        folded = network(True)
        self.assertEqual([n.op_type for n in folded.graph.node], ["Sub", "Conv", "Identity"])
        x = rng.normal(0, 1, (1, 3, 8, 8)).astype(np.float32)
        want = run(network(False), x)
        np.testing.assert_allclose(run(folded, x), want, rtol=1e-5, atol=1e-4 * np.abs(want).max())


class ArcTangent(unittest.TestCase):
    def test_matches_numpy_from_zero_to_beyond_any_face(self):
        g = build_heads.Graph("atan")
        g.op("Identity", [g.atan("u")], "y")
        u = np.concatenate([np.linspace(-8, 8, 301), [1e-30, -1e-6, 1e3, -1e6, 1e8]]).astype(np.float32)
        got = run(g.model([("u", [1, 1, 1, u.size])], [("y", [1, 1, 1, u.size])]), u.reshape(1, 1, 1, -1))
        np.testing.assert_allclose(got.ravel(), np.arctan(u.astype(np.float64)), rtol=0, atol=2e-6)


class Networks(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.models = {name: build() for name, build in build_heads.NETWORKS.items()}

    def test_hold_only_what_their_outputs_read_on_operators_the_core_takes(self):
        for name, model in self.models.items():
            with self.subTest(name):
                g = model.graph
                read = {i for n in g.node for i in n.input} | {o.name for o in g.output}
                self.assertEqual([n.name for n in g.node if n.output[0] not in read], [])
                self.assertEqual([t.name for t in g.initializer if t.name not in read], [])
                self.assertEqual({n.op_type for n in g.node} - CORE_OPERATORS, set())

    def test_the_pose_input_goes_straight_into_the_two_first_convolutions(self):
        g = self.models["torsoval_real"].graph
        readers = lambda value: [n for n in g.node if value in n.input]  # noqa: E731
        first = readers("image")
        self.assertEqual([n.op_type for n in first], ["Sub", "Sub"])
        for sub in first:
            convs = readers(sub.output[0])
            self.assertEqual([n.op_type for n in convs], ["Conv"])
            kernel = [a.ints for a in convs[0].attribute if a.name == "kernel_shape"][0]
            self.assertGreater(kernel[0], 1)  # the models' own first layers, no 1 x 1 map before them


if __name__ == "__main__":
    unittest.main()
